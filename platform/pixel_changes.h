#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A half-open range of columns of one pixel row.
struct ColumnRun {
  int first;
  int last;
};

// Calls each(run) for every run of positions where two rows differ, from the left; runs
// closer than `gap` positions are joined, since a rectangle more costs more to send than
// a few pixels along with it.
template <typename Element, typename Each>
void ForEachDifferingRun(const Element* before, const Element* after, int length, int gap, Each&& each) {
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
    each(ColumnRun{first, last});
  }
}

// What of the pixels looks different from the last look, found by one comparison for
// all who watch the display: the pass watch, to tell whether a pass changed what shows,
// and a host, to send only what changed. Only the rows written since the last look are
// compared, with a copy of that look.
class PixelChanges {
 public:
  // Unchanged pixels between two changes of a row that are taken along with them.
  static constexpr int kPixelGap = 8;
  // Beyond this many runs in a row, one that holds them all is kept.
  static constexpr int kMostRunsPerRow = 4;

  PixelChanges(int widthPx, int heightPx);

  // Compares the rows written since the last look (rowWrites holds the write count of
  // each row's last write, writes the count now).
  void Look(std::span<const std::uint8_t> pixels, std::span<const std::uint64_t> rowWrites,
            std::uint64_t writes);
  // Rises with every look that found a row changed: a watcher that keeps it knows
  // whether the pixels changed since.
  std::uint64_t ChangeCount() const { return changes_; }
  // Calls each(y, run) for the columns of each row that changed since the last call, from
  // the top, and keeps none.
  template <typename Each>
  void TakeRuns(Each&& each) {
    for (int y = 0; y < heightPx_; ++y) {
      RowRuns& row = pending_[static_cast<std::size_t>(y)];
      for (int i = 0; i < row.count; ++i) each(y, row.runs[static_cast<std::size_t>(i)]);
      row.count = 0;
    }
  }

 private:
  struct RowRuns {
    std::array<ColumnRun, kMostRunsPerRow> runs;
    int count = 0;
  };
  // Adds a changed run to those not yet taken, joined where they touch or come close.
  static void AddRun(RowRuns& row, ColumnRun run);

  int widthPx_;
  int heightPx_;
  std::vector<std::uint8_t> looked_;
  std::uint64_t lookedWrites_ = 0;
  std::uint64_t changes_ = 0;
  std::vector<RowRuns> pending_;
};

}  // namespace platform
