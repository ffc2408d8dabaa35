#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace testing_support {

// A folder held in memory, for fuzzing the readers at full speed.
class MemoryFileSystem final : public platform::FileSystem {
 public:
  std::map<std::string, std::vector<std::uint8_t>>& Contents() { return files_; }

  std::unique_ptr<platform::OsFile> Open(const std::string& name, platform::FileAccess access,
                                         bool create) override;
  void Replace(const std::string& name, std::span<const std::uint8_t> bytes) override;
  void Remove(const std::string& name) override { files_.erase(name); }
  // Held names, as a real folder holds its files for the run that took them.
  std::unique_ptr<platform::FileHold> TryHold(const std::string& name) override;
  std::vector<std::string> List() override;
  std::string HostPath() const override { return "."; }

 private:
  std::map<std::string, std::vector<std::uint8_t>> files_;
  platform::HeldNames held_;
};

}  // namespace testing_support
