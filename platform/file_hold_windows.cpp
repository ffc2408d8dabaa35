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

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// A journal set aside or removed by its holder while this one opened it is not the
// file now at the path (a removed one that is still open cannot be opened at all).
bool StillAtPath(HANDLE held, const std::wstring& path) {
  BY_HANDLE_FILE_INFORMATION heldFile{};
  if (!GetFileInformationByHandle(held, &heldFile)) return false;
  HANDLE atPath =
      CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (atPath == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION fileAtPath{};
  bool same = GetFileInformationByHandle(atPath, &fileAtPath) && SameFile(heldFile, fileAtPath);
  CloseHandle(atPath);
  return same;
}

}  // namespace

std::unique_ptr<FileHold> TryHoldFile(const std::string& path) {
  std::wstring widePath = Utf16(path);
  HANDLE handle = CreateFileW(widePath.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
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
  if (!StillAtPath(handle, widePath)) return nullptr;
  return hold;
}

}  // namespace platform
