#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/picture/frame_change.h"
#include "platform/picture/frame_picture.h"
#include "platform/picture/window_icon.h"
#include "platform/win32/host_clock.h"

namespace platform::win32 {

class DesktopWindow;

// The real machine on Windows: a window that shows with the first graphics frame (until
// then the text screen is the console), its keyboard and mouse, and the performance
// counter's clock. Open makes the window, hidden, before the program's start-up, so that
// the first picture waits only for it to be shown; a window that cannot be made is told
// only when the first graphics frame needs it.
class WindowHost final : public Host {
 public:
  // errors hears why no window could be opened; the program then stops with HostStopped{1}.
  WindowHost(std::ostream& errors, const picture::WindowIcon& icon);
  ~WindowHost() override;

  void Open();
  void PollEvents(std::vector<InputEvent>& events) override;
  std::int64_t NowMicros() override { return clock_.NowMicros(); }
  void SleepUntilMicros(std::int64_t micros) override { clock_.SleepUntilMicros(micros); }
  // Blocks in the system's wait for a message.
  void WaitForInputUntilMicros(std::int64_t micros) override;
  void Present(const Frame& frame) override;

 private:
  void ShowWindow();

  std::ostream& errors_;
  picture::WindowIcon icon_;
  HostClock clock_;
  // Why the window could not be made; empty once it is made.
  std::string windowFailure_;
  std::unique_ptr<DesktopWindow> window_;
  bool opened_ = false;
  // The window is on the screen: from the first graphics frame on.
  bool shown_ = false;
  picture::FrameChange change_;
  picture::Picture picture_;
};

}  // namespace platform::win32
