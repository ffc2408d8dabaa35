#pragma once

#include <algorithm>

namespace draw {

struct Point {
  int x;
  int y;
  bool operator==(const Point&) const = default;
};

// A rectangle of whole pixels, its corner pixels included: the screen's clip box, a
// filled box, the pixels of an image block.
struct Box {
  int left;
  int top;
  int right;
  int bottom;

  // The box with two opposite corners, given in either order.
  static Box Spanning(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }

  bool IsEmpty() const { return left > right || top > bottom; }
  bool Contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  bool Encloses(const Box& inner) const {
    return Contains({inner.left, inner.top}) && Contains({inner.right, inner.bottom});
  }
  Box Intersected(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

}  // namespace draw
