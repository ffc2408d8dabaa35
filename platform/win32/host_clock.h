#pragma once

#include <cstdint>

namespace platform::win32 {

// The host's time for the PC: the time of day at the start, then the performance
// counter, so the time never goes back when the system clock is set.
class HostClock {
 public:
  HostClock();

  // Microseconds since midnight of the day the program started.
  std::int64_t NowMicros() const;
  // Whole milliseconds until micros, rounded up, for the system's waits; 0 once it has come.
  std::uint32_t MillisUntil(std::int64_t micros) const;
  // Sleeps without spinning; a sleep that ends a little early sleeps again.
  void SleepUntilMicros(std::int64_t micros) const;

 private:
  std::int64_t counterStart_;
  std::int64_t counterPerSecond_;
  std::int64_t startMicros_;
};

}  // namespace platform::win32
