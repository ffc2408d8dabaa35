#pragma once

#include <string>

#include "platform/run_time_error.h"

namespace platform {

// The run-time error a host error number (errno) stands for.
ErrorCode ErrorFromErrno(int error);

// The host's words for the error, as a line goes on after a colon: "read-only file
// system".
std::string HostCause(int error);

// Raises the run-time error of the host error, with the host's words for it.
[[noreturn]] void RaiseHostError(int error);

}  // namespace platform
