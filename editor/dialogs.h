#pragma once

#include <cstdint>

#include "editor/session.h"

namespace editor {

// Where the program goes after a dialog: back to the top of the editor loop (after a
// full redraw or a room change), or on to the quit screen.
enum class AfterDialog : std::uint8_t { EditorLoop, QuitScreen };

// Carries out what pendingAction names: the room change, the quit screen, or with
// nothing pending a full redraw of the same room.
AfterDialog CarryOutPendingAction(Session& session);

// Writes the current room into the room file, shows the confirmation until a key or a
// new click, then carries out the pending action.
AfterDialog SaveCurrentRoom(Session& session);

// Asks whether to save the changed room before the pending action: yes saves first, no
// drops the changes, cancel stays in the room with its changes.
AfterDialog AskSaveChanges(Session& session);

}  // namespace editor
