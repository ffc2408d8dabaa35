#pragma once

#include <cstdint>

#include "draw/box.h"
#include "platform/video.h"

namespace draw {

// The 16-bit line style as it runs along a line, and in a box from edge to edge: each
// visited pixel rotates it left by one bit and is set when the bit leaving the top is 1.
class LineStyle {
 public:
  explicit LineStyle(std::uint16_t style) : bits_(style) {}
  bool NextPixelIsSet() {
    bool top = (bits_ & 0x8000U) != 0;
    bits_ = static_cast<std::uint16_t>((bits_ << 1) | (top ? 1U : 0U));
    return top;
  }

 private:
  std::uint16_t bits_;
};

// Moves the ends of a line into the clip box, each end to the first side it violates in
// the order left, right, top, bottom, until both lie in it. False when nothing of the
// line is in the box.
bool ClipLine(const Box& clip, Point& start, Point& end);

// Visits the pixels of a line lying in the clip box in the order of the line rule: from
// the end with the smaller x (from start when both x are equal), the minor coordinate
// stepping once the exact line is a quarter pixel beyond it.
template <typename Visit>
void RasteriseLine(Point start, Point end, Visit visit) {
  Point a = start.x <= end.x ? start : end;
  Point b = start.x <= end.x ? end : start;
  int dx = b.x - a.x;
  int step = b.y >= a.y ? 1 : -1;
  int dy = (b.y - a.y) * step;
  if (dy < dx) {
    for (int k = 0, e = 4 * dy - dx, y = a.y; k <= dx; ++k) {
      visit(a.x + k, y);
      if (e >= 0) {
        y += step;
        e += 4 * dy - 4 * dx;
      } else {
        e += 4 * dy;
      }
    }
    return;
  }
  for (int k = 0, e = 4 * dx - dy, x = a.x; k <= dy; ++k) {
    visit(x, a.y + step * k);
    if (e >= 0) {
      ++x;
      e += 4 * dx - 4 * dy;
    } else {
      e += 4 * dx;
    }
  }
}

// Clips the line and sets its pixels that the running style lets through; the pixels
// clipped away take no bits of the style.
void DrawStyledLine(platform::Video& video, const Box& clip, Point start, Point end, std::uint8_t colour,
                    LineStyle& style);

}  // namespace draw
