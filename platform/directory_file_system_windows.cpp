#include <windows.h>

#include "platform/file_hold.h"
#include "platform/file_system.h"
#include "platform/host_errors.h"
#include "platform/run_time_error.h"
#include "platform/text_utf16_windows.h"

namespace platform {

namespace {

// Other programs may read, write, rename and delete a file while it is open, as on POSIX:
// a tool that copies the game folder must not fail because the editor has it open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

[[noreturn]] void RaiseLastError() { Raise(ErrorFromWindowsError(GetLastError())); }

OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED place{};
  place.Offset = static_cast<DWORD>(offset);
  place.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return place;
}

// Files are opened through the system's own calls, never the C library's: they are always
// binary, so no byte of the room file is ever taken for a line end.
class DirectoryFile final : public OsFile {
 public:
  DirectoryFile(HANDLE handle, bool writable) : handle_(handle), writable_(writable) {}
  ~DirectoryFile() override { CloseHandle(handle_); }
  DirectoryFile(const DirectoryFile&) = delete;
  DirectoryFile& operator=(const DirectoryFile&) = delete;

  std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      OVERLAPPED place = At(offset + done);
      DWORD moved = 0;
      if (!ReadFile(handle_, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &moved, &place)) {
        if (GetLastError() == ERROR_HANDLE_EOF) break;
        RaiseLastError();
      }
      if (moved == 0) break;
      done += moved;
    }
    return done;
  }

  std::size_t WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      OVERLAPPED place = At(offset + done);
      DWORD moved = 0;
      if (!WriteFile(handle_, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &moved, &place)) {
        DWORD error = GetLastError();
        if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) break;
        RaiseLastError();
      }
      if (moved == 0) break;
      done += moved;
    }
    return done;
  }

  std::uint64_t Length() override {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle_, &size)) RaiseLastError();
    return static_cast<std::uint64_t>(size.QuadPart);
  }

  void Truncate(std::uint64_t length) override {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
    if (!SetFileInformationByHandle(handle_, FileEndOfFileInfo, &end, sizeof end)) RaiseLastError();
  }

  void Sync() override {
    // A file opened for reading only has nothing of its own to flush.
    if (writable_ && !FlushFileBuffers(handle_)) RaiseLastError();
    if (Deleted()) Raise(ErrorCode::DeviceIoError);
  }

 private:
  // Deleted while open: its name gone already, or waiting to go with the last handle.
  bool Deleted() const {
    FILE_STANDARD_INFO info{};
    return GetFileInformationByHandleEx(handle_, FileStandardInfo, &info, sizeof info) &&
           (info.DeletePending || info.NumberOfLinks == 0);
  }

  HANDLE handle_;
  bool writable_;
};

class DirectoryFileSystem final : public FileSystem {
 public:
  explicit DirectoryFileSystem(std::string directory) : directory_(std::move(directory)) {}

  std::unique_ptr<OsFile> Open(const std::string& name, FileAccess access, bool create) override {
    bool writable = access == FileAccess::ReadWrite;
    DWORD rights = writable ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    HANDLE handle = CreateFileW(PathOf(name).c_str(), rights, kShareAll, nullptr,
                                create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      DWORD error = GetLastError();
      if (!create && (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)) return nullptr;
      Raise(ErrorFromWindowsError(error));
    }
    return std::make_unique<DirectoryFile>(handle, writable);
  }

  // The new bytes go to a file beside it first, put on the disk, and then take its name
  // in one step: the old file stays whole until the new one is.
  void Replace(const std::string& name, std::span<const std::uint8_t> bytes) override {
    std::wstring target = PathOf(name);
    std::wstring fresh = target + L".new";
    HANDLE handle = CreateFileW(fresh.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) RaiseLastError();
    try {
      DirectoryFile file(handle, true);
      if (file.WriteAt(0, bytes) < bytes.size()) Raise(ErrorCode::DiskFull);
      file.Sync();
    } catch (const RunTimeError&) {
      DeleteFileW(fresh.c_str());
      throw;
    }
    if (!MoveFileExW(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      DWORD error = GetLastError();
      DeleteFileW(fresh.c_str());
      Raise(ErrorFromWindowsError(error));
    }
  }

  void Remove(const std::string& name) override {
    if (!DeleteFileW(PathOf(name).c_str())) RaiseLastError();
  }

  std::unique_ptr<FileHold> TryHold(const std::string& name) override {
    return TryHoldFile(directory_ + "\\" + name);
  }

  std::vector<std::string> List() override {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((Utf16(directory_) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      names.push_back(Utf8(found.cFileName));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

  std::string HostPath() const override { return directory_; }

 private:
  std::wstring PathOf(const std::string& name) const { return Utf16(directory_ + "\\" + name); }

  std::string directory_;
};

}  // namespace

std::unique_ptr<FileSystem> MakeDirectoryFileSystem(std::string directory) {
  return std::make_unique<DirectoryFileSystem>(std::move(directory));
}

}  // namespace platform
