/*
 * Switches rooms by resetting the edit state first, then redrawing everything for the new room
 * number.
 */
#include "editor/room_change.h"

#include "data/room_tables.h"
#include "editor/editor_screen.h"
#include "editor/editor_state.h"
#include "editor/mouse.h"
#include "editor/room_edits.h"
#include "platform/pc.h"

namespace editor {

namespace {

void ChangeRoom(Session& session, int step) {
  EditorState& state = session.state;
  // Adding the count avoids a negative remainder: room 1 stepping back gives 24 % 25 + 1 = 25.
  state.currentRoom = (state.currentRoom - 1 + step + data::kRoomCount) % data::kRoomCount + 1;
  state.dirtyFlag = false;
  // Left set, this would make FullRedraw show the old room's grid.
  state.keepBufferFlag = false;
  state.pendingAction = PendingAction::None;
  // The history belongs to the room left.
  DropChanges(session);
  HideCursor(session.pc);
  FullRedraw(session);
}

}  // namespace

void GoPreviousRoom(Session& session) { ChangeRoom(session, -1); }
void GoNextRoom(Session& session) { ChangeRoom(session, 1); }

}  // namespace editor
