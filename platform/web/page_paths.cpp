#include "platform/state_folder.h"

namespace platform {

// The page's folders have no links and no "." or ".." in their paths: a path is its own
// real path, and the recovery journal of a game folder is named after it as it is.
std::string RealPath(const std::string& path) { return path; }

// The page cannot look at a folder the player did not open: a room file it cannot see
// counts as still at its place, so no painting is told as left behind by a move.
bool IsFileAt(const std::string& /*path*/) { return true; }

}  // namespace platform
