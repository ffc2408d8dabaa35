#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "tests/support/memory_file_system.h"

namespace testing_support {

// A folder held in memory that knows what reached stable storage: a power cut leaves
// each file as its last sync left it, with at most some bytes of what was appended
// since, as a disk that wrote part of its cache before the power went.
class PowerCutFolder final : public platform::FileSystem {
 public:
  std::unique_ptr<platform::OsFile> Open(const std::string& name, platform::FileAccess access,
                                         bool create) override;
  void Replace(const std::string& name, std::span<const std::uint8_t> bytes) override;
  void Remove(const std::string& name) override;
  std::unique_ptr<platform::FileHold> TryHold(const std::string& name) override {
    return current_.TryHold(name);
  }
  std::vector<std::string> List() override { return current_.List(); }
  std::string HostPath() const override { return "memory"; }

  // The power goes: what no sync put on the disk is lost, but for the first tornBytes
  // of what was appended after the last sync.
  void PowerCut(std::size_t tornBytes = 0);
  std::map<std::string, std::vector<std::uint8_t>>& Contents() { return current_.Contents(); }
  // Syncs of files so far.
  int Syncs() const { return syncs_; }

 private:
  friend class SyncedFile;
  void Synced(const std::string& name);

  MemoryFileSystem current_;
  std::map<std::string, std::vector<std::uint8_t>> synced_;
  int syncs_ = 0;
};

}  // namespace testing_support
