#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/run_time_error.h"

namespace testing_support {

// Failures a real disk gives only now and then, on demand.
struct Faults {
  // Bytes that may still be written before the disk is full; a file's bytes that the
  // disk has just taken may still be written over.
  std::optional<std::uint64_t> bytesBeforeFull;
  // The names of files that refuse to be opened for writing.
  std::vector<std::string> readOnly;
  // Putting written data on stable storage fails with this error.
  std::optional<platform::ErrorCode> syncFailure;
  // Creating files fails with this error (an unwritable folder).
  std::optional<platform::ErrorCode> createFailure;
  // The names of files that refuse to be removed (with readOnly: immutable ones).
  std::vector<std::string> unremovable;
};

// A directory of the host whose writes fail as the faults say.
class FaultyFileSystem final : public platform::FileSystem {
 public:
  explicit FaultyFileSystem(std::string directory);

  Faults& Injected() { return faults_; }

  std::unique_ptr<platform::OsFile> Open(const std::string& name, platform::FileAccess access,
                                         bool create) override;
  void Replace(const std::string& name, std::span<const std::uint8_t> bytes) override;
  void Remove(const std::string& name) override;
  std::unique_ptr<platform::FileHold> TryHold(const std::string& name) override {
    return inner_->TryHold(name);
  }
  std::vector<std::string> List() override { return inner_->List(); }
  std::string HostPath() const override { return inner_->HostPath(); }

  // How many of the bytes asked may be written now; counts them against the disk.
  std::size_t Allow(std::size_t asked);

 private:
  std::unique_ptr<platform::FileSystem> inner_;
  Faults faults_;
};

}  // namespace testing_support
