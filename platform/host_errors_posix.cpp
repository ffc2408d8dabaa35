/*
 * Turns errno values into the program's run-time error codes and raises them with the system's
 * words for the cause; a number the switch does not name becomes DeviceIoError.
 */
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/host_errors.h"

namespace platform {

ErrorCode ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return ErrorCode::FileNotFound;
    case ENOTDIR:
      return ErrorCode::PathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorCode::DiskFull;
    case EACCES:
    case EPERM:
    case EISDIR:
      return ErrorCode::PathFileAccessError;
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return ErrorCode::PermissionDenied;
    case EMFILE:
    case ENFILE:
      return ErrorCode::TooManyFiles;
    case ENAMETOOLONG:
      return ErrorCode::BadFileName;
    case ENOMEM:
      return ErrorCode::OutOfMemory;
    default:
      return ErrorCode::DeviceIoError;
  }
}

std::string HostCause(int error) {
  // Copied at once, since a later strerror call may overwrite its buffer.
  std::string cause = std::strerror(error);
  // tolower is undefined for negative values other than EOF, which a plain char could give.
  if (!cause.empty()) cause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(cause[0])));
  return cause;
}

void RaiseHostError(int error) { Raise(ErrorFromErrno(error), HostCause(error)); }

}  // namespace platform
