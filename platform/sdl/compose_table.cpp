/*
 * The constructor redirects a process-wide variable and the destructor undoes it, so programs
 * started in between inherit the change.
 */
#include "platform/sdl/compose_table.h"

#include <cstdlib>

namespace platform::sdl {

namespace {

// Where Xlib looks first for the compose table.
constexpr const char* kComposeFileVariable = "XCOMPOSEFILE";

}  // namespace

EmptyComposeTable::EmptyComposeTable() {
#ifdef __unix__
  // Copied at once, because setenv may invalidate the pointer from getenv.
  if (const char* file = std::getenv(kComposeFileVariable)) userFile_ = file;
  setenv(kComposeFileVariable, "/dev/null", 1);
#endif
}

EmptyComposeTable::~EmptyComposeTable() {
#ifdef __unix__
  if (userFile_) {
    setenv(kComposeFileVariable, userFile_->c_str(), 1);
  } else {
    unsetenv(kComposeFileVariable);
  }
#endif
}

}  // namespace platform::sdl
