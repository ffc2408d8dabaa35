#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/frame_change.h"
#include "platform/frame_picture.h"
#include "platform/host.h"
#include "platform/sdl/event_translation.h"
#include "platform/sdl/host_clock.h"
#include "platform/sdl/interrupt_signal.h"
#include "platform/window_icon.h"

namespace platform::sdl {

class SdlWindow;

// The real machine: a window that shows with the first graphics frame (until then the
// text screen is the terminal), its keyboard and mouse, the steady clock and Ctrl+C. Open
// starts the window system and makes the window, hidden, before the program's start-up,
// so that a missing display stops the program before it has made anything and the first
// picture waits only for the window to be mapped. (Not on a thread of its own: the window
// system may start a D-Bus launcher, and a process forked while another thread holds a
// lock can hang.)
class WindowHost final : public Host {
 public:
  // The window carries the menu entry's desktopId and the icon.
  WindowHost(const std::string& desktopId, const WindowIcon& icon);
  ~WindowHost() override;

  // Throws HostOpenFailed naming the cause when there is no display or no window.
  void Open() override;
  void PollEvents(std::vector<InputEvent>& events) override;
  std::int64_t NowMicros() override { return clock_.NowMicros(); }
  // Watches the display meanwhile, once the window shows.
  void SleepUntilMicros(std::int64_t micros) override;
  // Blocks until input comes from the display (on an X server watching its connection,
  // elsewhere in the window system's own event wait).
  void WaitForInputUntilMicros(std::int64_t micros) override;
  void Present(const Frame& frame) override;

  // Shows the text screen in the window until a key, a click or the close button answers
  // it: the report that ends the program, where no message box can show it.
  void ShowUntilAnswered(const Video& textScreen);

 private:
  void TakeWindowEvents(std::vector<InputEvent>& events);

  std::string desktopId_;
  WindowIcon icon_;
  HostClock clock_;
  InterruptSignal interrupt_;
  std::unique_ptr<SdlWindow> window_;
  // The window is on the screen: from the first graphics frame on.
  bool shown_ = false;
  FrameChange change_;
  Picture picture_;
  // The window was resized or uncovered and must be drawn although the frame is the same.
  bool redrawDue_ = false;
  EventTranslation translation_;
};

}  // namespace platform::sdl
