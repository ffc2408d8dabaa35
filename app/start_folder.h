#pragma once

#include <stdexcept>
#include <string>

namespace app {

// Why the place named on the command line cannot be worked in, in one line that names it.
class StartFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The folder the editor works in for its one argument: a game folder, or the room file
// ZOBA.ROO (in any case) in one, whose folder it is then. Looks and creates nothing;
// throws StartFolderError for a place that is missing, unreadable or neither.
std::string StartFolderFor(const std::string& place);

}  // namespace app
