#pragma once

#include <cstdint>

#include "platform/run_time_error.h"

namespace platform {

// The run-time error a POSIX error number (errno) stands for.
ErrorCode ErrorFromErrno(int error);

// The run-time error a Windows error code (GetLastError) stands for.
ErrorCode ErrorFromWindowsError(std::uint32_t error);

}  // namespace platform
