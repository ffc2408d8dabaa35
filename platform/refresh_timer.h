#pragma once

#include <cstdint>

namespace platform {

// The display's 70 Hz refresh on the host's clock. Each refresh starts with the
// vertical retrace interval, the blanking time of the 449-line frame.
class RefreshTimer {
 public:
  static constexpr std::int64_t kRefreshHz = 70;
  static constexpr std::int64_t kRetraceMicros = 1559;

  explicit RefreshTimer(std::int64_t startMicros) : startMicros_(startMicros) {}

  // The number of the refresh that is shown at this time.
  std::int64_t RefreshAt(std::int64_t micros) const;
  std::int64_t StartOf(std::int64_t refresh) const;
  // The start of the first refresh that begins at this time or later.
  std::int64_t FirstStartFrom(std::int64_t micros) const;
  bool InRetrace(std::int64_t micros) const { return micros - StartOf(RefreshAt(micros)) < kRetraceMicros; }

 private:
  std::int64_t startMicros_;
};

}  // namespace platform
