#pragma once

#include <chrono>
#include <cstdint>

namespace platform::sdl {

// The host's time for the PC: the time of day at the start, then the steady clock, so
// the time never goes back when the system clock is set.
class HostClock {
 public:
  HostClock();

  // Microseconds since midnight of the day the program started.
  std::int64_t NowMicros() const;
  // Sleeps without spinning: the system's timer wakes the program within a few tens of
  // microseconds, far inside the 14 ms of a refresh.
  void SleepUntilMicros(std::int64_t micros) const;
  // The steady clock's moment of a time of the host's.
  std::chrono::steady_clock::time_point TimePointOf(std::int64_t micros) const {
    return start_ + std::chrono::microseconds(micros - startMicros_);
  }

 private:
  std::chrono::steady_clock::time_point start_;
  std::int64_t startMicros_;
};

}  // namespace platform::sdl
