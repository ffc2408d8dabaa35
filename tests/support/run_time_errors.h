#pragma once

#include <functional>
#include <optional>

#include "platform/run_time_error.h"

namespace testing_support {

// The run-time error a call raises; nothing when it raises none.
inline std::optional<platform::ErrorCode> ErrorCodeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const platform::RunTimeError& error) {
    return error.Code();
  }
  return std::nullopt;
}

// The number of that error, 0 when the call raises none.
inline int ErrorNumberOf(const std::function<void()>& call) {
  std::optional<platform::ErrorCode> code = ErrorCodeOf(call);
  return code ? static_cast<int>(*code) : 0;
}

}  // namespace testing_support
