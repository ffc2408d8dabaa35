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
// ~/.local/state/zuzareve when that is unset or not an absolute path; on Windows
// %LOCALAPPDATA%\Zuzareve. Nothing when the environment gives no place.
std::optional<std::string> UserStateFolderPath();

// Where the program keeps files of its own for the user to open on POSIX, its demo game
// folder: $XDG_DATA_HOME/zuzareve, or ~/.local/share/zuzareve, as the state folder is found.
std::optional<std::string> DataFolderPath(const char* xdgDataHome, const char* home);

// Why there is no state folder, as the terminal is told it: which variables are unset.
extern const std::string_view kNoStateFolderCause;

// Where the program keeps files of its own for the user to open, its demo game folder:
// $XDG_DATA_HOME/zuzareve, or ~/.local/share/zuzareve, in the same way.
std::optional<std::string> DataFolderPath(const char* xdgDataHome, const char* home);

// The state folder of this user from the environment, made when something is first
// written into it; nothing, and one line on the terminal saying so, when there is none.
std::unique_ptr<FileSystem> OpenStateFolder(std::ostream& terminal);

// Makes each missing folder of the path, readable only by its owner.
void MakeFolders(const std::string& path);

// The path with every link and "." or ".." resolved; as given when that fails.
std::string RealPath(const std::string& path);

}  // namespace platform
