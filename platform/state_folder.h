#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/file_system.h"

namespace platform {

// The folder where the program keeps what outlives a run outside the game folder:
// $XDG_STATE_HOME/zuzareve, or ~/.local/state/zuzareve when that is unset or not an
// absolute path. Nothing when neither variable gives a place.
std::optional<std::string> StateFolderPath(const char* xdgStateHome, const char* home);

// Where the program keeps files of its own for the user to open, its demo game folder:
// $XDG_DATA_HOME/zuzareve, or ~/.local/share/zuzareve, in the same way.
std::optional<std::string> DataFolderPath(const char* xdgDataHome, const char* home);

// Why neither variable gives a place, in a few words.
std::string NoStateFolderReason(const char* xdgStateHome, const char* home);

// The state folder these variables give, made when something is first written into
// it; nothing, and one line on the terminal saying why, when there is none or a file
// stands where it or one of its folders would be.
std::unique_ptr<FileSystem> OpenStateFolder(const char* xdgStateHome, const char* home,
                                            std::ostream& terminal);
// The same from this user's environment.
std::unique_ptr<FileSystem> OpenStateFolder(std::ostream& terminal);

// A file (not a folder) is at this path of the host.
bool IsFileAt(const std::string& path);

// The path with every link and "." or ".." resolved; as given when that fails.
std::string RealPath(const std::string& path);

}  // namespace platform
