#include "draw/line_rule.h"

#include <cstdint>

namespace draw {

namespace {

constexpr int kLeft = 0;
constexpr int kRight = platform::Video::kWidthPx - 1;
constexpr int kTop = 0;
constexpr int kBottom = platform::Video::kHeightPx - 1;

bool BothBeyondOneSide(Point a, Point b) {
  return (a.x < kLeft && b.x < kLeft) || (a.x > kRight && b.x > kRight) || (a.y < kTop && b.y < kTop) ||
         (a.y > kBottom && b.y > kBottom);
}

// The coordinate across an axis where the line from `from` to `to` crosses `side` along
// it, rounded to the nearest integer (halves upwards).
int CrossingAt(int side, int fromAlong, int fromAcross, int toAlong, int toAcross) {
  std::int64_t numerator = std::int64_t{toAcross - fromAcross} * (side - fromAlong);
  std::int64_t denominator = toAlong - fromAlong;
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  std::int64_t twice = 2 * numerator + denominator;
  std::int64_t quotient = twice / (2 * denominator);
  if (twice % (2 * denominator) < 0) --quotient;
  return fromAcross + static_cast<int>(quotient);
}

// Moves an end that lies off the screen onto the first side it violates.
void MoveOntoScreen(Point& end, Point other) {
  if (end.x < kLeft || end.x > kRight) {
    int side = end.x < kLeft ? kLeft : kRight;
    end = {side, CrossingAt(side, end.x, end.y, other.x, other.y)};
  } else {
    int side = end.y < kTop ? kTop : kBottom;
    end = {CrossingAt(side, end.y, end.x, other.y, other.x), side};
  }
}

}  // namespace

bool IsOnScreen(Point p) { return p.x >= kLeft && p.x <= kRight && p.y >= kTop && p.y <= kBottom; }

bool ClipToScreen(Point& start, Point& end) {
  // Each move brings an end strictly closer to the other along the line, so this ends.
  while (!IsOnScreen(start) || !IsOnScreen(end)) {
    if (BothBeyondOneSide(start, end)) return false;
    if (!IsOnScreen(start)) {
      MoveOntoScreen(start, end);
    } else {
      MoveOntoScreen(end, start);
    }
  }
  return true;
}

void DrawStyledLine(platform::Video& video, Point start, Point end, std::uint8_t colour, LineStyle& style) {
  if (!ClipToScreen(start, end)) return;
  RasteriseLine(start, end, [&](int x, int y) {
    if (style.NextPixelIsSet()) video.SetPixel(x, y, colour);
  });
}

}  // namespace draw
