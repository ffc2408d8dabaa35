#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/event_translation.h"
#include "platform/sdl/frame_change.h"
#include "platform/sdl/frame_picture.h"
#include "platform/sdl/host_clock.h"
#include "platform/sdl/interrupt_signal.h"
#include "platform/sdl/window_icon.h"

namespace platform::sdl {

class SdlWindow;

// The real machine: a window that opens with the first graphics frame (until then the
// text screen is the terminal), its keyboard and mouse, the steady clock and Ctrl+C. The
// window system starts as the host is made, before the program's start-up, so that the
// window takes only its own making when the first picture is drawn; a failure to start is
// told only then. (Not on a thread of its own: it may start a D-Bus launcher, and a
// process forked while another thread holds a lock can hang.)
class WindowHost final : public Host {
 public:
  // Reports why no window could be opened on errors, then stops the program with
  // HostStopped{1}.
  WindowHost(std::ostream& errors, const WindowIcon& icon);
  ~WindowHost() override;

  void PollEvents(std::vector<InputEvent>& events) override;
  std::int64_t NowMicros() override { return clock_.NowMicros(); }
  void SleepUntilMicros(std::int64_t micros) override { clock_.SleepUntilMicros(micros); }
  // Blocks in the window system's own event wait.
  void WaitForInputUntilMicros(std::int64_t micros) override;
  void Present(const Frame& frame) override;

 private:
  void OpenWindow();
  void TakeWindowEvents(std::vector<InputEvent>& events);

  std::ostream& errors_;
  WindowIcon icon_;
  HostClock clock_;
  InterruptSignal interrupt_;
  // Why the window system could not start; empty once it has.
  std::string videoStartFailure_;
  std::unique_ptr<SdlWindow> window_;
  FrameChange change_;
  Picture picture_;
  // The window was resized or uncovered and must be drawn although the frame is the same.
  bool redrawDue_ = false;
  EventTranslation translation_;
};

}  // namespace platform::sdl
