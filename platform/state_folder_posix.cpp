/*
 * Works out the program's folders on POSIX from an XDG variable or the home folder, and makes and
 * resolves paths. Both folder lookups go through ProgramFolderPath, which only joins strings and
 * touches no disk; the creating is left to MakeFolders. NoStateFolderCause reads the same two
 * variables as the state folder's lookup, to put its failure into words.
 */
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/host_errors.h"
#include "platform/run_time_error.h"
#include "platform/state_folder.h"

namespace platform {

namespace {

constexpr const char* kProgramFolder = "/zuzareve";

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// The program's folder in the place an XDG variable names, or in the home folder's
// default for it when the variable gives no absolute path.
std::optional<std::string> ProgramFolderPath(const char* xdgHome, const char* home, const char* homeDefault) {
  if (Absolute(xdgHome)) return std::string(xdgHome) + kProgramFolder;
  if (Absolute(home)) return std::string(home) + homeDefault + kProgramFolder;
  return std::nullopt;
}

}  // namespace

std::string NoStateFolderCause() {
  const char* xdgStateHome = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  // An empty variable counts as unset, not as a relative path.
  auto unset = [](const char* value) { return value == nullptr || value[0] == '\0'; };
  if (unset(xdgStateHome) && unset(home)) return "neither XDG_STATE_HOME nor HOME is set";
  auto said = [&unset](const char* name, const char* value) {
    return std::string(name) + (unset(value) ? " is not set" : " is not an absolute path");
  };
  return said("XDG_STATE_HOME", xdgStateHome) + " and " + said("HOME", home);
}

std::optional<std::string> UserStateFolderPath() {
  return ProgramFolderPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"), "/.local/state");
}

std::optional<std::string> DataFolderPath(const char* xdgDataHome, const char* home) {
  return ProgramFolderPath(xdgDataHome, home, "/.local/share");
}

void MakeFolders(const std::string& path) {
  // The search starts at 1 to skip the root's slash. For /a/b/c this makes /a, then /a/b, and
  // last, when no slash is left, the whole path; a folder already there is passed over.
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) RaiseHostError(errno);
    if (slash == std::string::npos) return;
  }
}

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

}  // namespace platform
