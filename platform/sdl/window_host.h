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
#include "platform/sdl/event_translation.h"
#include "platform/sdl/host_clock.h"
#include "platform/sdl/interrupt_signal.h"

namespace platform::sdl {

class SdlWindow;

// The real machine: a window that shows with the first graphics frame (until then the
// text screen is the terminal), its keyboard and mouse, the steady clock and Ctrl+C. The
// window system starts and the window is made, hidden, as the host is made, before the
// program's start-up, so that the first picture waits only for the window to be mapped; a
// failure to start or to make the window is told only then. (Not on a thread of its own:
// the window system may start a D-Bus launcher, and a process forked while another thread
// holds a lock can hang.)
class WindowHost final : public Host {
 public:
  // Reports why no window could be opened on errors, then stops the program with
  // HostStopped{1}.
  WindowHost(std::ostream& errors, const picture::WindowIcon& icon);
  ~WindowHost() override;

  void PollEvents(std::vector<InputEvent>& events) override;
  std::int64_t NowMicros() override { return clock_.NowMicros(); }
  void SleepUntilMicros(std::int64_t micros) override { clock_.SleepUntilMicros(micros); }
  // Blocks in the window system's own event wait.
  void WaitForInputUntilMicros(std::int64_t micros) override;
  void Present(const Frame& frame) override;

 private:
  void MakeWindow();
  void ShowWindow();
  void TakeWindowEvents(std::vector<InputEvent>& events);

  std::ostream& errors_;
  picture::WindowIcon icon_;
  HostClock clock_;
  InterruptSignal interrupt_;
  // Why the window system could not start or the window could not be made; empty once
  // it is made.
  std::string windowFailure_;
  std::unique_ptr<SdlWindow> window_;
  // The window is on the screen: from the first graphics frame on.
  bool shown_ = false;
  picture::FrameChange change_;
  picture::Picture picture_;
  // The window was resized or uncovered and must be drawn although the frame is the same.
  bool redrawDue_ = false;
  EventTranslation translation_;
};

}  // namespace platform::sdl
