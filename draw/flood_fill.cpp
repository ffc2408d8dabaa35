#include "draw/flood_fill.h"

#include <new>
#include <vector>

#include "platform/run_time_error.h"

namespace draw {

namespace {

// A stretch of a row to search for runs, below or above a run that passed the search on.
struct Span {
  std::int16_t y;
  std::int16_t left;
  std::int16_t right;
};

class Fill {
 public:
  Fill(platform::Video& video, const Box& clip, std::uint8_t fill, std::uint8_t border)
      : video_(video), clip_(clip), fill_(fill), border_(border) {}

  void Run(Point seed) {
    Push({static_cast<std::int16_t>(seed.y), static_cast<std::int16_t>(seed.x),
          static_cast<std::int16_t>(seed.x)});
    while (!work_.empty()) {
      Span span = work_.back();
      work_.pop_back();
      Search(span);
    }
  }

 private:
  bool IsOpen(int x, int y) const { return video_.Pixel(x, y) != border_; }

  // Every run that touches the span is extended to its full length and painted.
  void Search(Span span) {
    for (int x = span.left; x <= span.right; ++x) {
      if (!IsOpen(x, span.y)) continue;
      int left = x;
      while (left > clip_.left && IsOpen(left - 1, span.y)) --left;
      int right = x;
      while (right < clip_.right && IsOpen(right + 1, span.y)) ++right;
      if (PaintRun(span.y, left, right)) PassOn(span.y, left, right);
      x = right + 1;
    }
  }

  // True when some pixel of the run changed.
  bool PaintRun(int y, int left, int right) {
    bool changed = false;
    for (int x = left; x <= right; ++x) {
      if (video_.Pixel(x, y) == fill_) continue;
      video_.SetPixel(x, y, fill_);
      changed = true;
    }
    return changed;
  }

  void PassOn(int y, int left, int right) {
    auto l = static_cast<std::int16_t>(left);
    auto r = static_cast<std::int16_t>(right);
    if (y > clip_.top) Push({static_cast<std::int16_t>(y - 1), l, r});
    if (y < clip_.bottom) Push({static_cast<std::int16_t>(y + 1), l, r});
  }

  void Push(Span span) {
    try {
      work_.push_back(span);
    } catch (const std::bad_alloc&) {
      platform::Raise(platform::ErrorCode::OutOfMemory);
    }
  }

  platform::Video& video_;
  Box clip_;
  std::uint8_t fill_;
  std::uint8_t border_;
  std::vector<Span> work_;
};

}  // namespace

void FloodFill(platform::Video& video, const Box& clip, Point seed, std::uint8_t fill, std::uint8_t border) {
  Fill(video, clip, fill, border).Run(seed);
}

}  // namespace draw
