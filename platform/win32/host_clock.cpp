/*
 * Time of day is read once at the start and then carried forward by the performance counter, so
 * later changes to the system clock do not make it jump. Waits are measured against this same time
 * and repeated until it reaches the deadline.
 */
#include "platform/win32/host_clock.h"

#include <windows.h>

#include <algorithm>

namespace platform::win32 {

namespace {

std::int64_t Counter() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

std::int64_t MicrosSinceLocalMidnight() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  // 60LL makes the sum 64 bits wide; a day's microseconds do not fit in 32.
  return ((local.wHour * 60LL + local.wMinute) * 60 + local.wSecond) * 1'000'000 +
         local.wMilliseconds * 1'000LL;
}

}  // namespace

HostClock::HostClock() : counterStart_(Counter()), startMicros_(MicrosSinceLocalMidnight()) {
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  counterPerSecond_ = frequency.QuadPart;
}

std::int64_t HostClock::NowMicros() const {
  std::int64_t ticks = Counter() - counterStart_;
  // In two parts, so that a counter of many megahertz never overflows.
  std::int64_t seconds = ticks / counterPerSecond_;
  // At 10,000,000 ticks a second, 25,000,010 ticks are 2 seconds and a rest of 5,000,010, which
  // gives 500,001 microseconds.
  std::int64_t rest = ticks % counterPerSecond_;
  return startMicros_ + seconds * 1'000'000 + rest * 1'000'000 / counterPerSecond_;
}

std::uint32_t HostClock::MillisUntil(std::int64_t micros) const {
  std::int64_t left = micros - NowMicros();
  if (left <= 0) return 0;
  // Rounded up, so 1 microsecond left still waits 1 ms and 1,500 wait 2. The cap stays below
  // INFINITE, which would wait for ever.
  return static_cast<std::uint32_t>(std::min<std::int64_t>((left + 999) / 1000, INFINITE - 1));
}

void HostClock::SleepUntilMicros(std::int64_t micros) const {
  // The time left is worked out anew after each Sleep, which covers early wakes and waits longer
  // than the cap.
  for (std::uint32_t millis = MillisUntil(micros); millis > 0; millis = MillisUntil(micros)) Sleep(millis);
}

}  // namespace platform::win32
