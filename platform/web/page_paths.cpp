#include "platform/state_folder.h"

namespace platform {

// The page's folders have no links and no "." or ".." in their paths: a path is its own
// real path, and the recovery journal of a game folder is named after it as it is.
std::string RealPath(const std::string& path) { return path; }

}  // namespace platform
