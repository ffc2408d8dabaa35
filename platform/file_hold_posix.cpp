#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_hold.h"
#include "platform/host_errors.h"

namespace platform {

namespace {

// flock, not fcntl: a hold belongs to its own open file, so that reading the journal
// through another descriptor of the same program does not end it.
class LockedFile final : public FileHold {
 public:
  explicit LockedFile(int fd) : fd_(fd) {}
  ~LockedFile() override { ::close(fd_); }
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

 private:
  int fd_;
};

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::unique_ptr<FileHold> TryHoldFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return nullptr;
  if (fd < 0) RaiseHostError(errno);
  auto hold = std::make_unique<LockedFile>(fd);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK || errno == EINTR) return nullptr;
    RaiseHostError(errno);
  }
  // A journal set aside or removed by its holder while this one waited is not the
  // file now at the path.
  struct stat held {};
  struct stat atPath {};
  if (::fstat(fd, &held) != 0 || ::stat(path.c_str(), &atPath) != 0 || !SameFile(held, atPath))
    return nullptr;
  return hold;
}

}  // namespace platform
