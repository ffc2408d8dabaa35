#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The PC's time of day: the timer ticks 1193182/65536 times a second and its count
// starts again at midnight.
class TickClock {
 public:
  static constexpr std::int64_t kTicksPerDay = 0x1800B0;

  static std::int64_t TicksSinceMidnight(std::int64_t microsSinceMidnight);
  // Seconds since midnight as single precision, in hundredths, moving once a tick.
  static float SecondsSinceMidnight(std::int64_t microsSinceMidnight);
  // The first moment after this one at which the count may have moved: the next tick,
  // or midnight.
  static std::int64_t NextStepMicros(std::int64_t microsSinceMidnight);
  // The first step after this moment whose seconds since midnight make `holds` true,
  // looking at most `steps` steps ahead; the last step looked at when none does.
  static std::int64_t FirstStepWhereMicros(std::int64_t microsSinceMidnight,
                                           const std::function<bool(float)>& holds, int steps);
};

}  // namespace platform
