#pragma once

#include "platform/run_time_error.h"

namespace platform {

// The run-time error a host error number (errno) stands for.
ErrorCode ErrorFromErrno(int error);

}  // namespace platform
