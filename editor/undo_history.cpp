/*
 * Keeps strokes as a list with a cursor: painting appends at done_, undo steps the cursor back,
 * redo steps it forward, and saved_ remembers the cursor position that matches the file.
 */
#include "editor/undo_history.h"

#include <algorithm>

namespace editor {

void UndoHistory::Clear() {
  strokes_.clear();
  done_ = 0;
  open_ = false;
  saved_ = 0;
}

void UndoHistory::Paint(std::uint8_t cell, data::TileCode before, data::TileCode after) {
  if (!open_) {
    strokes_.resize(done_);
    // Saved at 3, undone to 1, then painted: stroke 3 is gone, so no position matches the file.
    if (saved_ && *saved_ > done_) saved_.reset();
    strokes_.emplace_back();
    open_ = true;
  }
  std::vector<CellEdit>& stroke = strokes_.back();
  auto same =
      std::find_if(stroke.begin(), stroke.end(), [cell](const CellEdit& edit) { return edit.cell == cell; });
  // Repainting a cell keeps its first before, so undo skips the values in between.
  if (same != stroke.end()) {
    same->after = after;
  } else {
    stroke.push_back({cell, before, after});
  }
}

bool UndoHistory::EndStroke() {
  if (!open_) return false;
  open_ = false;
  ++done_;
  return true;
}

std::optional<std::span<const CellEdit>> UndoHistory::Undo() {
  // Closing first counts the open stroke in done_, making it the one taken back.
  EndStroke();
  if (done_ == 0) return std::nullopt;
  --done_;
  return strokes_[done_];
}

std::optional<std::span<const CellEdit>> UndoHistory::Redo() {
  EndStroke();
  if (done_ == strokes_.size()) return std::nullopt;
  return strokes_[done_++];
}

void UndoHistory::MarkSaved() {
  EndStroke();
  saved_ = done_;
}

}  // namespace editor
