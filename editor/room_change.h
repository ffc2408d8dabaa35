#pragma once

#include "editor/session.h"

namespace editor {

// Moves to the previous room (room 1 goes to 25) or the next (room 25 goes to 1) and
// shows it as the room file holds it. The changes of the room left are dropped: the
// callers ask first when there are any.
void GoPreviousRoom(Session& session);
void GoNextRoom(Session& session);

}  // namespace editor
