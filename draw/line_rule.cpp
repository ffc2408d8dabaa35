#include "draw/line_rule.h"

#include <cstdint>

namespace draw {

namespace {

bool BothBeyondOneSide(const Box& clip, Point a, Point b) {
  return (a.x < clip.left && b.x < clip.left) || (a.x > clip.right && b.x > clip.right) ||
         (a.y < clip.top && b.y < clip.top) || (a.y > clip.bottom && b.y > clip.bottom);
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

// Moves an end that lies outside the clip box onto the first side it violates.
void MoveInto(const Box& clip, Point& end, Point other) {
  if (end.x < clip.left || end.x > clip.right) {
    int side = end.x < clip.left ? clip.left : clip.right;
    end = {side, CrossingAt(side, end.x, end.y, other.x, other.y)};
  } else {
    int side = end.y < clip.top ? clip.top : clip.bottom;
    end = {CrossingAt(side, end.y, end.x, other.y, other.x), side};
  }
}

}  // namespace

bool ClipLine(const Box& clip, Point& start, Point& end) {
  // Each move brings an end strictly closer to the other along the line, so this ends.
  while (!clip.Contains(start) || !clip.Contains(end)) {
    if (BothBeyondOneSide(clip, start, end)) return false;
    if (!clip.Contains(start)) {
      MoveInto(clip, start, end);
    } else {
      MoveInto(clip, end, start);
    }
  }
  return true;
}

void DrawStyledLine(platform::Video& video, const Box& clip, Point start, Point end, std::uint8_t colour,
                    LineStyle& style) {
  if (!ClipLine(clip, start, end)) return;
  RasteriseLine(start, end, [&](int x, int y) {
    if (style.NextPixelIsSet()) video.SetPixel(x, y, colour);
  });
}

}  // namespace draw
