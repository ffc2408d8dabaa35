#include <windows.h>

#include <cstdlib>

#include "platform/host_errors.h"
#include "platform/run_time_error.h"
#include "platform/state_folder.h"
#include "platform/text_utf16_windows.h"

namespace platform {

namespace {

constexpr const wchar_t* kProgramFolder = L"\\Zuzareve";

bool Made(const std::wstring& folder) {
  return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

// The folders above are made first only when one is missing, so that a drive (C:) or a
// share (\\server\share) at the path's start is never asked to be made.
void MakeFolder(const std::wstring& folder) {
  if (Made(folder)) return;
  DWORD error = GetLastError();
  std::size_t separator = folder.find_last_of(L"\\/");
  if (error != ERROR_PATH_NOT_FOUND || separator == std::wstring::npos || separator == 0)
    Raise(ErrorFromWindowsError(error));
  MakeFolder(folder.substr(0, separator));
  if (!Made(folder)) Raise(ErrorFromWindowsError(GetLastError()));
}

}  // namespace

std::string NoStateFolderCause() { return "LOCALAPPDATA is not set"; }

std::optional<std::string> UserStateFolderPath() {
  const wchar_t* localAppData = _wgetenv(L"LOCALAPPDATA");
  if (localAppData == nullptr || *localAppData == L'\0') return std::nullopt;
  return Utf8(std::wstring(localAppData) + kProgramFolder);
}

// The folders inherit their access from %LOCALAPPDATA%, which only its user may read.
void MakeFolders(const std::string& path) { MakeFolder(Utf16(path)); }

std::string RealPath(const std::string& path) {
  HANDLE handle = CreateFileW(Utf16(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return path;
  std::wstring resolved(MAX_PATH, L'\0');
  DWORD size = GetFinalPathNameByHandleW(handle, resolved.data(), static_cast<DWORD>(resolved.size()), 0);
  if (size >= resolved.size()) {
    resolved.resize(size);
    size = GetFinalPathNameByHandleW(handle, resolved.data(), static_cast<DWORD>(resolved.size()), 0);
  }
  CloseHandle(handle);
  if (size == 0 || size >= resolved.size()) return path;
  resolved.resize(size);
  // The system gives the long form of the path (\\?\C:\...); the drive's form is kept.
  if (resolved.rfind(L"\\\\?\\", 0) == 0 && resolved.size() > 6 && resolved[5] == L':') resolved.erase(0, 4);
  return Utf8(resolved);
}

}  // namespace platform
