#pragma once

#include <string>

namespace platform {

// Makes the folder (named in UTF-8) the program's current folder; false, with the
// system's words for why in cause, when it cannot.
bool EnterFolder(const std::string& folder, std::string& cause);

}  // namespace platform
