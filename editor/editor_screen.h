#pragma once

#include "editor/session.h"

namespace data {
class RoomGrid;
}  // namespace data

namespace editor {

// Clears the screen and draws the sidebar, the logo, the palette and the room. The
// room is read from the room file into the grid, or, while keepBufferFlag holds, drawn
// from the grid so that unsaved changes survive. The choice frames and the room
// markers are left to the next pass of the editor loop.
void FullRedraw(Session& session);

// The grid images of a room's cells, put with XOR as the full redraw puts them on its
// cleared screen; the room's style chooses the images of codes 1, 8 and 9.
void DrawRoomGrid(draw::Screen& screen, const draw::TileSet& tiles, const data::RoomGrid& grid, int room);

}  // namespace editor
