#pragma once

#include "platform/frame_picture.h"
#include "platform/pixel_changes.h"

namespace platform {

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
  ForEachDifferingRun(before, after, length, gap, [&](ColumnRun run) {
    collector.AddRun({run.first * unitPx, run.last * unitPx}, rows);
  });
}

}  // namespace platform
