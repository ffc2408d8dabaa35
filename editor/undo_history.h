#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "data/room_grid.h"

namespace editor {

// One cell a stroke painted: what it held before the stroke and after it.
struct CellEdit {
  std::uint8_t cell;
  data::TileCode before;
  data::TileCode after;
};

// The strokes painted in the room on the screen, for taking them back and putting them
// back. A stroke is what one press of a button painted until its release. The history
// knows where the room stood when it was read or last saved, so that undoing back to
// there leaves nothing unsaved.
class UndoHistory {
 public:
  // A new room: no strokes, and the room as it is is what the room file holds.
  void Clear();
  // A paint of the open stroke, which it opens when none is; the strokes that were
  // taken back can no longer be put back.
  void Paint(std::uint8_t cell, data::TileCode before, data::TileCode after);
  // Closes the open stroke; true when one was open.
  bool EndStroke();
  // The stroke to take back, or to put back; empty when there is none. The stroke is
  // open no longer.
  std::optional<std::span<const CellEdit>> Undo();
  std::optional<std::span<const CellEdit>> Redo();
  // The room as it is now is what the room file holds.
  void MarkSaved();
  bool AtSaved() const { return saved_ == Position(); }

 private:
  std::size_t Position() const { return done_ + (open_ ? 1 : 0); }

  std::vector<std::vector<CellEdit>> strokes_;
  // Strokes [0, done_) are on the screen; the ones after them were taken back.
  std::size_t done_ = 0;
  bool open_ = false;
  // The position whose room the file holds; none once that room cannot come back.
  std::optional<std::size_t> saved_ = 0;
};

}  // namespace editor
