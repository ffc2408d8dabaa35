#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/frame_change.h"
#include "platform/frame_picture.h"
#include "platform/host.h"
#include "platform/win32/host_clock.h"
#include "platform/window_icon.h"

namespace platform::win32 {

class DesktopWindow;

// The real machine on Windows: a window that shows with the first graphics frame (until
// then the text screen is the console), its keyboard and mouse, and the performance
// counter's clock. Open makes the window, hidden, before the program's start-up, so that
// the first picture waits only for it to be shown.
class WindowHost final : public Host {
 public:
  explicit WindowHost(const WindowIcon& icon);
  ~WindowHost() override;

  // Throws HostOpenFailed naming the cause when the window cannot be made.
  void Open() override;
  void PollEvents(std::vector<InputEvent>& events) override;
  std::int64_t NowMicros() override { return clock_.NowMicros(); }
  void SleepUntilMicros(std::int64_t micros) override { clock_.SleepUntilMicros(micros); }
  // Blocks in the system's wait for a message.
  void WaitForInputUntilMicros(std::int64_t micros) override;
  void Present(const Frame& frame) override;

 private:
  void ShowWindow();

  WindowIcon icon_;
  HostClock clock_;
  std::unique_ptr<DesktopWindow> window_;
  bool opened_ = false;
  // The window is on the screen: from the first graphics frame on.
  bool shown_ = false;
  FrameChange change_;
  Picture picture_;
};

}  // namespace platform::win32
