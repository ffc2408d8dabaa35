#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/file_hold.h"

namespace platform {

enum class FileAccess : std::uint8_t { Read, ReadWrite };

// One open file of the host, addressed by byte offset. Failures raise the program's
// run-time errors (RunTimeError) with the numbers the host's errors map to.
class OsFile {
 public:
  virtual ~OsFile() = default;
  // Bytes read; fewer than asked only at the end of the file.
  virtual std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) = 0;
  // Bytes written; fewer than asked when the disk is full.
  virtual std::size_t WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
  virtual std::uint64_t Length() = 0;
  // Cuts the file back to this length, for undoing a write that stopped part-way.
  virtual void Truncate(std::uint64_t length) = 0;
  // Puts what was written on stable storage; a file that is no longer in its folder
  // fails, since what was written to it is lost when the program ends.
  virtual void Sync() = 0;
};

// The current directory of the program: the seam where tests inject failing disks.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens the file of exactly this name; nullptr when it does not exist and create is
  // false. With create, a missing file is made with length 0.
  virtual std::unique_ptr<OsFile> Open(const std::string& name, FileAccess access, bool create) = 0;
  // Makes the file anew with exactly these bytes, on stable storage.
  virtual void Replace(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
  virtual void Remove(const std::string& name) = 0;
  // The hold of this run on the existing file of that name (file_hold.h); nullptr
  // while another run holds it.
  virtual std::unique_ptr<FileHold> TryHold(const std::string& name) = 0;
  // The names in the directory, for finding a name spelled in another case.
  virtual std::vector<std::string> List() = 0;
  // The directory on the host, for programs started by the command shell.
  virtual std::string HostPath() const = 0;
};

// All the bytes of the file of that name; nothing when there is no such file.
std::optional<std::vector<std::uint8_t>> ReadAll(FileSystem& folder, const std::string& name);

// The files of one directory of the host.
std::unique_ptr<FileSystem> MakeDirectoryFileSystem(std::string directory);

}  // namespace platform
