#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"

namespace app {

// Whether the folder holds a room file with content (ZOBA.ROO in any case): a game
// folder the editor can work in.
bool HoldsRoomFile(const std::string& folder);

// The game folder the editor worked in last, as the state folder remembers it, while it
// is still one; nothing otherwise.
std::optional<std::string> LastGameFolder(platform::FileSystem& stateFolder);

// Remembers the folder (an absolute path) as the one worked in last, when it is a game
// folder, so that a start from the desktop menu that names no place opens it again.
// Raises the run-time error of a state folder that cannot be written.
void RememberGameFolder(platform::FileSystem& stateFolder, const std::string& folder);

}  // namespace app
