#pragma once

#include <cstdint>

#include "editor/session.h"

namespace editor {

// Why the editor loop ended: the help screen or the quit screen is due.
enum class Exit : std::uint8_t { Help, Quit };

// Runs passes until help or the quit screen is due. Room changes, saves and a
// cancelled prompt end in a full redraw and the loop goes on at its top.
Exit EditorLoop(Session& session);

// How a pass ended: with the wait for the retrace, after a full redraw (the loop goes
// on at its top at once), or leaving the loop.
enum class PassEnd : std::uint8_t { AwaitRetrace, Redrawn, Help, Quit };

// One pass without the retrace wait at its end: show the cursor, read the mouse,
// redraw the choice frames when flagged, draw the room markers, then act on one key
// or else on the mouse.
PassEnd EditorPass(Session& session);

// The quit request: with unsaved changes it opens the prompt. True when the quit
// screen is due now, false when the editor goes on.
bool RequestQuit(Session& session);

}  // namespace editor
