#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace platform::web {

// Which of the page's folders: the game folder the player opened (a folder on their disk
// through a directory handle, or one kept in the browser's storage), or the storage
// where the recovery journals live.
enum class PageFolderKind : std::uint8_t { Game, State };

// When what is written reaches the page's folder: the game folder's files when the
// program puts them on stable storage (a directory handle writes a file as a whole, and
// a save is told only after the browser committed it); the journals at every write, so
// that painting is kept before the call that wrote it returns.
enum class Landing : std::uint8_t { AtSync, EveryWrite };

// One of the page's folders, as the page script provides it (Module.zzFolders). The files
// are read once and kept here while the program runs; writes land as Landing says.
class PageFolder final : public FileSystem {
 public:
  PageFolder(PageFolderKind kind, Landing landing);

  std::unique_ptr<OsFile> Open(const std::string& name, FileAccess access, bool create) override;
  void Replace(const std::string& name, std::span<const std::uint8_t> bytes) override;
  void Remove(const std::string& name) override;
  // Held within this page: its editor is the only one that writes its journals.
  std::unique_ptr<FileHold> TryHold(const std::string& name) override { return held_.TryHold(name); }
  std::vector<std::string> List() override;
  // How the page names the folder (a handle's name, the browser's storage).
  std::string HostPath() const override { return path_; }

  // For the files opened from it.
  std::vector<std::uint8_t>* Kept(const std::string& name);
  void Wrote(const std::string& name);
  void Land(const std::string& name);

 private:
  struct KeptFile {
    std::vector<std::uint8_t> bytes;
    bool unlanded = false;
  };

  KeptFile* Load(const std::string& name);

  int kind_;
  Landing landing_;
  std::string path_;
  std::map<std::string, KeptFile> kept_;
  HeldNames held_;
};

}  // namespace platform::web
