/*
 * Merges changed runs into rectangles band by band, a band being the runs that share one
 * rows.first. Rectangles ending at the band above wait in open_, those of the current band gather
 * in next_, and those that can grow no more rest in closed_. Bands must come from the top down;
 * Take then hands over all three lists.
 */
#include "platform/change_collector.h"

#include <algorithm>

namespace platform {

void ChangeCollector::AddRun(Span columns, Span rows) {
  if (rows.first != rowsFirst_) {
    // A new band of rows: whatever was not extended by the band before is finished.
    bool adjacent = !next_.empty() && next_.front().rows.last == rows.first;
    closed_.insert(closed_.end(), open_.begin(), open_.end());
    open_.clear();
    if (adjacent) {
      open_.swap(next_);
    } else {
      closed_.insert(closed_.end(), next_.begin(), next_.end());
    }
    next_.clear();
    rowsFirst_ = rows.first;
  }
  // Both edges must match: columns 0-16 at rows 0-8, then again at rows 8-16, give one area of
  // rows 0-16, while columns 0-24 would start another.
  auto above = std::find_if(open_.begin(), open_.end(), [&](const PictureArea& area) {
    return area.columns.first == columns.first && area.columns.last == columns.last;
  });
  if (above == open_.end()) {
    next_.push_back({columns, rows});
    return;
  }
  PictureArea grown{columns, {above->rows.first, rows.last}};
  open_.erase(above);
  next_.push_back(grown);
}

PictureAreas ChangeCollector::Take() {
  PictureAreas areas = std::move(closed_);
  areas.insert(areas.end(), open_.begin(), open_.end());
  areas.insert(areas.end(), next_.begin(), next_.end());
  closed_.clear();
  open_.clear();
  next_.clear();
  // With -1 the next run opens a new band, even at row 0.
  rowsFirst_ = -1;
  if (areas.size() > kMostAreas) {
    PictureArea all = areas.front();
    for (const PictureArea& area : areas) all = Union(all, area);
    areas.assign(1, all);
  }
  return areas;
}

}  // namespace platform
