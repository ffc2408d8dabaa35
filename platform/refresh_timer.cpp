#include "platform/refresh_timer.h"

namespace platform {

std::int64_t RefreshTimer::RefreshAt(std::int64_t micros) const {
  std::int64_t elapsed = micros - startMicros_;
  if (elapsed < 0) return 0;
  std::int64_t refresh = elapsed * kRefreshHz / 1'000'000;
  // StartOf rounds up, so a time just before a rounded-up start belongs to the one before.
  while (refresh > 0 && StartOf(refresh) > micros) --refresh;
  while (StartOf(refresh + 1) <= micros) ++refresh;
  return refresh;
}

std::int64_t RefreshTimer::StartOf(std::int64_t refresh) const {
  return startMicros_ + (refresh * 1'000'000 + kRefreshHz - 1) / kRefreshHz;
}

std::int64_t RefreshTimer::FirstStartFrom(std::int64_t micros) const {
  std::int64_t refresh = RefreshAt(micros);
  return StartOf(refresh) >= micros ? StartOf(refresh) : StartOf(refresh + 1);
}

}  // namespace platform
