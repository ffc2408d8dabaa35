#include "platform/state_folder.h"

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
  std::vector<std::string> List() override { return inner_->List(); }
  std::string HostPath() const override { return path_; }

 private:
  std::string path_;
  std::unique_ptr<FileSystem> inner_;
};

}  // namespace

std::unique_ptr<FileSystem> OpenStateFolder(std::ostream& terminal) {
  std::optional<std::string> path = UserStateFolderPath();
  if (path) return std::make_unique<StateFolder>(*path);
  terminal << "zuzareve: no recovery journal (" << kNoStateFolderCause << "); unsaved painting is not kept\n";
  terminal.flush();
  return nullptr;
}

}  // namespace platform
