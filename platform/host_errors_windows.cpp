/*
 * Looks a Windows error code up in a fixed table and gives the run-time error beside it, or
 * DeviceIoError when the table has no such code. Several Windows codes may share one run-time
 * error, as both disk-full codes do.
 */
#include <windows.h>

#include <array>

#include "platform/host_errors.h"

namespace platform {

namespace {

struct ErrorMapping {
  DWORD windows;
  ErrorCode code;
};

// Each Windows code stands here once, so the order of the entries does not matter. to_array counts
// them and the lookup runs over the whole table, so a new entry needs no other change.
constexpr auto kMappings = std::to_array<ErrorMapping>({
    {ERROR_FILE_NOT_FOUND, ErrorCode::FileNotFound},
    {ERROR_PATH_NOT_FOUND, ErrorCode::PathNotFound},
    {ERROR_DIRECTORY, ErrorCode::PathNotFound},
    {ERROR_DISK_FULL, ErrorCode::DiskFull},
    {ERROR_HANDLE_DISK_FULL, ErrorCode::DiskFull},
    {ERROR_ACCESS_DENIED, ErrorCode::PathFileAccessError},
    {ERROR_SHARING_VIOLATION, ErrorCode::PermissionDenied},
    {ERROR_LOCK_VIOLATION, ErrorCode::PermissionDenied},
    {ERROR_WRITE_PROTECT, ErrorCode::PermissionDenied},
    {ERROR_TOO_MANY_OPEN_FILES, ErrorCode::TooManyFiles},
    {ERROR_INVALID_NAME, ErrorCode::BadFileName},
    {ERROR_FILENAME_EXCED_RANGE, ErrorCode::BadFileName},
    {ERROR_BAD_PATHNAME, ErrorCode::BadFileName},
    {ERROR_INVALID_DRIVE, ErrorCode::DeviceUnavailable},
    {ERROR_NOT_READY, ErrorCode::DiskNotReady},
    {ERROR_CRC, ErrorCode::DiskMediaError},
    {ERROR_SECTOR_NOT_FOUND, ErrorCode::DiskMediaError},
    {ERROR_NOT_ENOUGH_MEMORY, ErrorCode::OutOfMemory},
    {ERROR_OUTOFMEMORY, ErrorCode::OutOfMemory},
});

}  // namespace

ErrorCode ErrorFromWindowsError(std::uint32_t error) {
  for (const ErrorMapping& mapping : kMappings) {
    if (mapping.windows == error) return mapping.code;
  }
  return ErrorCode::DeviceIoError;
}

}  // namespace platform
