/*
 * Finds which columns of each row changed between looks at the display. Look compares the written
 * rows with its own copy and adds the differences to each row's pending runs. These gather over
 * several looks until TakeRuns hands them out, even if a pixel has meanwhile changed back.
 */
#include "platform/pixel_changes.h"

#include <algorithm>
#include <cstring>

namespace platform {

PixelChanges::PixelChanges(int widthPx, int heightPx)
    : widthPx_(widthPx),
      heightPx_(heightPx),
      looked_(static_cast<std::size_t>(widthPx * heightPx), 0),
      pending_(static_cast<std::size_t>(heightPx)) {}

void PixelChanges::Look(std::span<const std::uint8_t> pixels, std::span<const std::uint64_t> rowWrites,
                        std::uint64_t writes) {
  if (writes == lookedWrites_) return;
  bool changed = false;
  auto rowBytes = static_cast<std::size_t>(widthPx_);
  for (int y = 0; y < heightPx_; ++y) {
    // A row last written at or before the previous look is already in the copy.
    if (rowWrites[static_cast<std::size_t>(y)] <= lookedWrites_) continue;
    std::uint8_t* before = looked_.data() + static_cast<std::size_t>(y) * rowBytes;
    const std::uint8_t* after = pixels.data() + static_cast<std::size_t>(y) * rowBytes;
    if (std::memcmp(before, after, rowBytes) == 0) continue;
    RowRuns& row = pending_[static_cast<std::size_t>(y)];
    ForEachDifferingRun(before, after, widthPx_, kPixelGap, [&row](ColumnRun run) { AddRun(row, run); });
    // Only after the runs are found, since they are read from the old copy.
    std::memcpy(before, after, rowBytes);
    changed = true;
  }
  if (changed) ++changes_;
  lookedWrites_ = writes;
}

void PixelChanges::AddRun(RowRuns& row, ColumnRun run) {
  auto all = std::span(row.runs);
  auto runs = all.first(static_cast<std::size_t>(row.count));
  // Where it comes among the runs, which stay in order and apart.
  auto at = std::find_if(runs.begin(), runs.end(),
                         [&](ColumnRun kept) { return kept.last + kPixelGap > run.first; });
  auto past =
      std::find_if(at, runs.end(), [&](ColumnRun kept) { return kept.first >= run.last + kPixelGap; });
  // With {0, 10} and {30, 40} kept, a run {15, 25} is within 8 columns of both: they become {0,
  // 40} and the count falls from 2 to 1.
  if (at != past) {
    // Joined with every run it comes close to.
    run = {std::min(run.first, at->first), std::max(run.last, (past - 1)->last)};
    std::copy(past, runs.end(), at + 1);
    row.count -= static_cast<int>(past - at) - 1;
    *at = run;
    return;
  }
  // No slot is left for a separate run, so one run spans them all, unchanged columns between them
  // included.
  if (row.count == kMostRunsPerRow) {
    row.runs[0] = {std::min(run.first, runs.front().first), std::max(run.last, runs.back().last)};
    row.count = 1;
    return;
  }
  // Copied from the back because the ranges overlap by all but one place.
  std::copy_backward(at, runs.end(), all.begin() + row.count + 1);
  *at = run;
  ++row.count;
}

}  // namespace platform
