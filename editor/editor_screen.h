#pragma once

#include "editor/session.h"

namespace editor {

// Clears the screen and draws the sidebar, the logo, the palette and the room. The
// room is read from the room file into the grid, or, while keepBufferFlag holds, drawn
// from the grid so that unsaved changes survive. The choice frames and the room
// markers are left to the next pass of the editor loop.
void FullRedraw(Session& session);

}  // namespace editor
