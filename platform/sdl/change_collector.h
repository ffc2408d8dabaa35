#pragma once

#include "platform/frame_picture.h"

namespace platform::sdl {

// Gathers changed runs of picture rows, from the top down, into rectangles: a run with
// the same columns as one in the rows just above extends it.
class ChangeCollector {
 public:
  // Beyond this many rectangles, one that holds them all costs less to send.
  static constexpr std::size_t kMostAreas = 32;

  void AddRun(Span columns, Span rows);
  // The rectangles, and the collector empty again.
  PictureAreas Take();

 private:
  PictureAreas closed_;
  PictureAreas open_;
  PictureAreas next_;
  int rowsFirst_ = -1;
};

// Adds the runs where two rows differ, runs closer than `gap` joined into one; positions
// are multiplied by `unitPx` (8 for text cells).
template <typename Element>
void AddDifferences(const Element* before, const Element* after, int length, int gap, Span rows, int unitPx,
                    ChangeCollector& collector) {
  int x = 0;
  while (x < length) {
    while (x < length && before[x] == after[x]) ++x;
    if (x == length) break;
    int first = x;
    int last = x + 1;
    for (int same = 0; x < length && same < gap; ++x) {
      same = before[x] == after[x] ? same + 1 : 0;
      if (same == 0) last = x + 1;
    }
    collector.AddRun({first * unitPx, last * unitPx}, rows);
  }
}

}  // namespace platform::sdl
