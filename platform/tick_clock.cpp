#include "platform/tick_clock.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::int64_t kTimerHz = 1193182;
constexpr std::int64_t kTimerDivisor = 65536;
constexpr std::int64_t kMicrosPerDay = 86'400'000'000;
}  // namespace

std::int64_t TickClock::TicksSinceMidnight(std::int64_t microsSinceMidnight) {
  std::int64_t micros = microsSinceMidnight % kMicrosPerDay;
  if (micros < 0) micros += kMicrosPerDay;
  // 86,400 s hold slightly more than 0x1800B0 ticks; the BIOS rolls over at that count.
  return (micros * kTimerHz / (kTimerDivisor * 1'000'000)) % kTicksPerDay;
}

std::int64_t TickClock::NextStepMicros(std::int64_t microsSinceMidnight) {
  std::int64_t day = microsSinceMidnight / kMicrosPerDay;
  if (microsSinceMidnight % kMicrosPerDay < 0) --day;
  std::int64_t micros = microsSinceMidnight - day * kMicrosPerDay;
  constexpr std::int64_t kMicrosPerTickScaled = kTimerDivisor * 1'000'000;
  std::int64_t nextTick = micros * kTimerHz / kMicrosPerTickScaled + 1;
  // The first microsecond whose count reaches the next tick.
  std::int64_t step = (nextTick * kMicrosPerTickScaled + kTimerHz - 1) / kTimerHz;
  return day * kMicrosPerDay + std::min(step, kMicrosPerDay);
}

std::int64_t TickClock::FirstStepWhereMicros(std::int64_t microsSinceMidnight,
                                             const std::function<bool(float)>& holds, int steps) {
  std::int64_t step = microsSinceMidnight;
  for (int looked = 0; looked < steps; ++looked) {
    step = NextStepMicros(step);
    if (holds(SecondsSinceMidnight(step))) break;
  }
  return step;
}

float TickClock::SecondsSinceMidnight(std::int64_t microsSinceMidnight) {
  std::int64_t ticks = TicksSinceMidnight(microsSinceMidnight);
  // DOS turns the tick count into hours, minutes, seconds and hundredths.
  std::int64_t hundredths = ticks * kTimerDivisor * 100 / kTimerHz;
  return static_cast<float>(hundredths) / 100.0F;
}

}  // namespace platform
