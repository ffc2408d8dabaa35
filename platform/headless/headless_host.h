#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/headless/play_script.h"
#include "platform/host.h"
#include "platform/refresh_timer.h"

namespace platform::headless {

// A host without a window: virtual time that moves only when the program sleeps, input
// from a play script at the refreshes it names, and screenshots of the frame shown at
// the start of the refreshes they name. A wait for input jumps to the next scripted
// input, so a program that only waits takes no steps in between.
class HeadlessHost final : public Host {
 public:
  using ShotHandler = std::function<void(const std::string& name, const Video& video)>;

  HeadlessHost(PlayScript script, ShotHandler onShot);

  // Virtual time and a script need nothing opened.
  void Open() override {}
  void PollEvents(std::vector<InputEvent>& events) override;
  std::int64_t NowMicros() override { return nowMicros_; }
  // Throws HostStopped{3} once the program would sleep past the script's end.
  void SleepUntilMicros(std::int64_t micros) override;
  void WaitForInputUntilMicros(std::int64_t micros) override;
  void Present(const Frame& frame) override;

  std::int64_t Refresh() const { return timer_.RefreshAt(nowMicros_); }
  // True once the program wanted to run past the script's end.
  bool RanOut() const { return ranOut_; }
  // Takes the shots still due after the program ended, of its last screen.
  void Finish(const Video& video);

 private:
  PlayScript script_;
  ShotHandler onShot_;
  RefreshTimer timer_;
  std::int64_t nowMicros_;
  std::size_t next_ = 0;
  bool ranOut_ = false;
  const Video* shown_ = nullptr;
};

// Writes NAME.png of a graphics screen or NAME.txt of the text screen; false with the
// reason in error on failure.
bool WriteShot(const std::string& name, const Video& video, std::string& error);

}  // namespace platform::headless
