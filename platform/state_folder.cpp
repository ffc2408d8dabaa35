#include "platform/state_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr const char* kProgramFolder = "/zuzareve";

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// Each missing folder of the path is made, readable only by its owner.
bool MakeFolders(const std::string& path, std::string& error) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      error = folder + ": " + std::strerror(errno);
      return false;
    }
    if (slash == std::string::npos) return true;
  }
}

}  // namespace

std::optional<std::string> StateFolderPath(const char* xdgStateHome, const char* home) {
  if (Absolute(xdgStateHome)) return std::string(xdgStateHome) + kProgramFolder;
  if (Absolute(home)) return std::string(home) + "/.local/state" + kProgramFolder;
  return std::nullopt;
}

std::unique_ptr<FileSystem> OpenStateFolder(std::ostream& terminal) {
  std::optional<std::string> path = StateFolderPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  std::string error = "neither XDG_STATE_HOME nor HOME is set";
  if (path && MakeFolders(*path, error)) return MakeDirectoryFileSystem(*path);
  terminal << "zuzareve: no recovery journal (" << error << "); unsaved painting is not kept\n";
  terminal.flush();
  return nullptr;
}

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

}  // namespace platform
