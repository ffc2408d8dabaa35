#pragma once

#include "data/room_grid.h"
#include "editor/session.h"

namespace editor {

// Every change to the room on the screen goes through here, so that the undo history
// and the recovery journal see each of them.

// Paints one cell as a press over the grid does, into the open stroke.
void PaintCell(Session& session, int column, int row, data::TileCode code);
// The press that painted the open stroke was released, or something else was done.
void EndStroke(Session& session);
// Takes back the last stroke, or puts back the last one taken back; redrawn as
// painting draws, with the room's markers on top.
void UndoStroke(Session& session);
void RedoStroke(Session& session);

// The room was read from the room file or written into it: that is what it holds now.
void RoomInFile(Session& session);
// The room's changes are dropped: the room is left, or its painting thrown away.
void DropChanges(Session& session);

// The window's title says so while the painting on the screen is not being kept; the
// picture stays as it is drawn.
void TellKeeping(Session& session);

}  // namespace editor
