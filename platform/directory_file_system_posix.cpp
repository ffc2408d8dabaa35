/*
 * Serves a file system from one POSIX directory: names are joined to its path, and open files are
 * descriptors read and written at explicit offsets, so no file position is shared between calls.
 * System failures are raised as run-time errors, with two exceptions: a missing file gives null
 * when creation was not asked for, and a full disk gives a short write count. Replace turns that
 * short count into the disk-full error.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_hold.h"
#include "platform/file_system.h"
#include "platform/host_errors.h"
#include "platform/run_time_error.h"

namespace platform {

namespace {

class DirectoryFile final : public OsFile {
 public:
  explicit DirectoryFile(int fd) : fd_(fd) {}
  ~DirectoryFile() override { ::close(fd_); }
  // A copy would close the same descriptor twice.
  DirectoryFile(const DirectoryFile&) = delete;
  DirectoryFile& operator=(const DirectoryFile&) = delete;

  std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
      // A signal interrupted the call before any byte moved, so the same range is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) RaiseHostError(errno);
      // End of file: the returned count is then smaller than the buffer.
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

  std::size_t WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      // Bytes already written still count, so the caller learns how far the write got before the
      // disk filled.
      if (n < 0 && errno == ENOSPC) break;
      if (n < 0) RaiseHostError(errno);
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

  std::uint64_t Length() override {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) RaiseHostError(errno);
    return static_cast<std::uint64_t>(info.st_size);
  }

  void Truncate(std::uint64_t length) override {
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) RaiseHostError(errno);
  }

  void Sync() override {
    // EINVAL means this kind of descriptor cannot be synced, which is not taken as a failure.
    if (::fsync(fd_) != 0 && errno != EINVAL) RaiseHostError(errno);
    struct stat info {};
    // A link count of zero means the file was unlinked while open: writes still succeed, but the
    // data goes with the last descriptor.
    if (::fstat(fd_, &info) == 0 && info.st_nlink == 0)
      Raise(ErrorCode::DeviceIoError, "the file is no longer in its folder");
  }

 private:
  int fd_;
};

class DirectoryFileSystem final : public FileSystem {
 public:
  explicit DirectoryFileSystem(std::string directory) : directory_(std::move(directory)) {}

  std::unique_ptr<OsFile> Open(const std::string& name, FileAccess access, bool create) override {
    int flags = (access == FileAccess::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    if (create) flags |= O_CREAT;
    int fd = ::open(PathOf(name).c_str(), flags, 0666);
    if (fd < 0 && errno == ENOENT && !create) return nullptr;
    // Creating a file fails with ENOENT only when its folder is missing.
    if (fd < 0 && errno == ENOENT) Raise(ErrorCode::PathNotFound, HostCause(ENOENT));
    if (fd < 0) RaiseHostError(errno);
    // POSIX lets a directory be opened for reading, so the kind is checked before the descriptor
    // is handed out.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      ::close(fd);
      Raise(ErrorCode::PathFileAccessError);
    }
    return std::make_unique<DirectoryFile>(fd);
  }

  void Replace(const std::string& name, std::span<const std::uint8_t> bytes) override {
    int fd = ::open(PathOf(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) RaiseHostError(errno);
    // From here on the descriptor is closed even when the write or the sync raises.
    DirectoryFile file(fd);
    if (file.WriteAt(0, bytes) < bytes.size()) Raise(ErrorCode::DiskFull, HostCause(ENOSPC));
    file.Sync();
  }

  void Remove(const std::string& name) override {
    if (::unlink(PathOf(name).c_str()) != 0) RaiseHostError(errno);
  }

  std::unique_ptr<FileHold> TryHold(const std::string& name) override { return TryHoldFile(PathOf(name)); }

  std::vector<std::string> List() override {
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory_.c_str());
    // A folder that cannot be opened lists as empty; otherwise the names are unfiltered and can
    // include subfolders, "." and "..".
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
  }

  std::string HostPath() const override { return directory_; }

 private:
  std::string PathOf(const std::string& name) const { return directory_ + "/" + name; }

  std::string directory_;
};

}  // namespace

std::unique_ptr<FileSystem> MakeDirectoryFileSystem(std::string directory) {
  return std::make_unique<DirectoryFileSystem>(std::move(directory));
}

}  // namespace platform
