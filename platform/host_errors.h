#pragma once

#include <cstdint>
#include <string>

#include "platform/run_time_error.h"

namespace platform {

// The run-time error a POSIX error number (errno) stands for.
ErrorCode ErrorFromErrno(int error);

// The system's words for a POSIX error number, as a line goes on after a colon:
// "read-only file system".
std::string HostCause(int error);

// Raises the run-time error of a POSIX error number, with the system's words for it.
[[noreturn]] void RaiseHostError(int error);

// The run-time error a Windows error code (GetLastError) stands for.
ErrorCode ErrorFromWindowsError(std::uint32_t error);

}  // namespace platform
