#include <windows.h>

#include "platform/file_hold.h"
#include "platform/host_errors.h"
#include "platform/run_time_error.h"
#include "platform/text_utf16_windows.h"

namespace platform {

namespace {

// A lock on a handle of its own, which the system closes with the program however it
// ends. Windows locks keep every other handle out of the bytes they cover, so the lock
// covers one byte far past any journal's end, and the journal's own reads and writes go
// on as before.
constexpr DWORD kHoldOffsetHigh = MAXDWORD;

class LockedFile final : public FileHold {
 public:
  explicit LockedFile(HANDLE handle) : handle_(handle) {}
  ~LockedFile() override { CloseHandle(handle_); }
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

 private:
  HANDLE handle_;
};

}  // namespace

std::unique_ptr<FileHold> TryHoldFile(const std::string& path) {
  HANDLE handle =
      CreateFileW(Utf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return nullptr;
    Raise(ErrorFromWindowsError(error));
  }
  auto hold = std::make_unique<LockedFile>(handle);
  OVERLAPPED heldByte{};
  heldByte.OffsetHigh = kHoldOffsetHigh;
  if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &heldByte)) {
    DWORD error = GetLastError();
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return nullptr;
    Raise(ErrorFromWindowsError(error));
  }
  return hold;
}

}  // namespace platform
