#include "platform/state_folder.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace {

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

// The nearest folder of the path, itself included, that is there as something other
// than a folder: nothing could be made below it.
std::optional<std::string> FileInTheWay(const std::string& path) {
  std::error_code failed;
  for (std::filesystem::path place = path; !place.empty(); place = place.parent_path()) {
    std::filesystem::file_status status = std::filesystem::status(place, failed);
    if (std::filesystem::exists(status)) {
      if (std::filesystem::is_directory(status)) return std::nullopt;
      return place.string();
    }
    if (place == place.parent_path()) break;
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<FileSystem> OpenStateFolder(std::ostream& terminal) {
  std::optional<std::string> path = UserStateFolderPath();
  std::string cause;
  if (!path) {
    cause = NoStateFolderCause();
  } else if (std::optional<std::string> file = FileInTheWay(*path)) {
    cause = *file + " is a file, not a folder";
  } else {
    return std::make_unique<StateFolder>(*path);
  }
  terminal << "zuzareve: no recovery journal (" << cause << "); unsaved painting is not kept\n";
  terminal.flush();
  return nullptr;
}

bool IsFileAt(const std::string& path) {
  std::error_code failed;
  return std::filesystem::is_regular_file(path, failed);
}

}  // namespace platform
