#pragma once

#include "editor/editor_state.h"
#include "tests/proof/game_files.h"

namespace proof_testing {

// The room as a kill left it: the room on the screen when it holds painting the room
// file does not, else nothing to bring back.
struct Unsaved {
  int room = 0;
  data::RoomGrid grid;

  bool operator==(const Unsaved& other) const {
    return room == other.room && (room == 0 || grid.Cells() == other.grid.Cells());
  }
};

inline Unsaved UnsavedIn(const editor::EditorState& editor, const Bytes& roomFile) {
  if (!editor.dirtyFlag || editor.roomGrid.Cells() == CellsOf(roomFile, editor.currentRoom).Cells())
    return {};
  return {editor.currentRoom, editor.roomGrid};
}

// The same against the room as this editor last read or saved it: another editor may
// have saved the room since, which leaves nothing unsaved here that was not before.
inline Unsaved UnsavedOfItsOwn(const editor::EditorState& editor) {
  if (!editor.dirtyFlag || editor.roomGrid.Cells() == editor.savedGrid.Cells()) return {};
  return {editor.currentRoom, editor.roomGrid};
}

}  // namespace proof_testing
