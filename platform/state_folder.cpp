#include "platform/state_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/host_errors.h"
#include "platform/run_time_error.h"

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

// Each missing folder of the path is made, readable only by its owner.
void MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) RaiseHostError(errno);
    if (slash == std::string::npos) return;
  }
}

// The first folder of the path that is there as something other than a folder.
std::optional<std::string> FileInTheWay(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return std::nullopt;
    if (!S_ISDIR(info.st_mode)) return folder;
    if (slash == std::string::npos) return std::nullopt;
  }
}

// The state folder is made only when something is first written into it: a run that
// keeps nothing leaves no trace in the home folder.
class StateFolder final : public FileSystem {
 public:
  explicit StateFolder(std::string path) : path_(std::move(path)), inner_(MakeDirectoryFileSystem(path_)) {}

  std::unique_ptr<OsFile> Open(const std::string& name, FileAccess access, bool create) override {
    if (create) MakeFolders(path_);
    return inner_->Open(name, access, create);
  }
  void Replace(const std::string& name, std::span<const std::uint8_t> bytes) override {
    MakeFolders(path_);
    inner_->Replace(name, bytes);
  }
  void Remove(const std::string& name) override { inner_->Remove(name); }
  std::unique_ptr<FileHold> TryHold(const std::string& name) override { return inner_->TryHold(name); }
  std::vector<std::string> List() override { return inner_->List(); }
  std::string HostPath() const override { return path_; }

 private:
  std::string path_;
  std::unique_ptr<FileSystem> inner_;
};

}  // namespace

std::optional<std::string> StateFolderPath(const char* xdgStateHome, const char* home) {
  return ProgramFolderPath(xdgStateHome, home, "/.local/state");
}

std::optional<std::string> DataFolderPath(const char* xdgDataHome, const char* home) {
  return ProgramFolderPath(xdgDataHome, home, "/.local/share");
}

std::string NoStateFolderReason(const char* xdgStateHome, const char* home) {
  auto unset = [](const char* value) { return value == nullptr || value[0] == '\0'; };
  if (unset(xdgStateHome) && unset(home)) return "neither XDG_STATE_HOME nor HOME is set";
  auto said = [&unset](const char* name, const char* value) {
    return std::string(name) + (unset(value) ? " is not set" : " is not an absolute path");
  };
  return said("XDG_STATE_HOME", xdgStateHome) + " and " + said("HOME", home);
}

std::unique_ptr<FileSystem> OpenStateFolder(const char* xdgStateHome, const char* home,
                                            std::ostream& terminal) {
  std::optional<std::string> path = StateFolderPath(xdgStateHome, home);
  std::string reason;
  if (!path) {
    reason = NoStateFolderReason(xdgStateHome, home);
  } else if (std::optional<std::string> file = FileInTheWay(*path)) {
    reason = *file + " is a file, not a folder";
  } else {
    return std::make_unique<StateFolder>(*path);
  }
  terminal << "zuzareve: no recovery journal (" << reason << "); unsaved painting is not kept\n";
  terminal.flush();
  return nullptr;
}

std::unique_ptr<FileSystem> OpenStateFolder(std::ostream& terminal) {
  return OpenStateFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"), terminal);
}

bool IsFileAt(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

}  // namespace platform
