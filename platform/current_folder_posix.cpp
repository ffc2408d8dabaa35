/*
 * Changes the process's working directory with chdir and reports a failure in strerror's words.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/current_folder.h"

namespace platform {

bool EnterFolder(const std::string& folder, std::string& cause) {
  if (chdir(folder.c_str()) == 0) return true;
  cause = std::strerror(errno);
  return false;
}

}  // namespace platform
