#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace platform {

// The folder where the program keeps what outlives a run outside the game folder, by
// this system's rules from the environment: on POSIX $XDG_STATE_HOME/zuzareve, or
// ~/.local/state/zuzareve when that is unset or not an absolute path (the XDG base
// directory rules ignore a relative one); on Windows %LOCALAPPDATA%\Zuzareve. Nothing
// when the environment gives no place.
std::optional<std::string> UserStateFolderPath();

// Why the environment gives no state folder, in a few true words: which variables are
// unset, or not absolute paths.
std::string NoStateFolderCause();

// Where the program keeps files of its own for the user to open on POSIX, its demo game
// folder: $XDG_DATA_HOME/zuzareve, or ~/.local/share/zuzareve, as the state folder is found.
std::optional<std::string> DataFolderPath(const char* xdgDataHome, const char* home);

// The state folder of this user from the environment, made when something is first
// written into it; nothing, and one line on the terminal saying why, when there is none
// or a file stands where it or one of its folders would be.
std::unique_ptr<FileSystem> OpenStateFolder(std::ostream& terminal);

// Makes each missing folder of the path, readable only by its owner.
void MakeFolders(const std::string& path);

// A file (not a folder) is at this path of the host.
bool IsFileAt(const std::string& path);

// The path with every link and "." or ".." resolved; as given when that fails.
std::string RealPath(const std::string& path);

}  // namespace platform
