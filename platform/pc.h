#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/pass_watch.h"
#include "platform/refresh_timer.h"
#include "platform/video.h"

namespace platform {

// How a program that only waits is paced. Both give the program exactly the same
// passes, input and clock: waking at every refresh is the plain model, kept to show that.
enum class Pacing : std::uint8_t { IdleWaits, EveryRefresh };

struct PcSettings {
  bool mouseInstalled = true;
  // The command interpreter; empty runs the built-in one.
  std::string comspec;
  Pacing pacing = Pacing::IdleWaits;
};

// The PC the program expects: its services, paced by the host's refresh. Each service
// that looks at the outside world first lets a due refresh happen: the frame is
// presented and the input that arrived is taken into the keyboard buffer and the mouse.
//
// Where the program waits (the retrace wait, a poll that finds nothing again) it sleeps
// until the next refresh; but when its last pass was settled (platform/pass_watch.h),
// nothing can change before the next input event, the clock's next step where the pass
// read the clock (or the step at which a step of its own falls due, where it asked only
// that), or a wake-up it asked for, and the PC model sleeps until then.
class Pc {
 public:
  Pc(Host& host, FileSystem& fileSystem, std::ostream& console, PcSettings settings);

  Video& Display() { return video_; }
  const Video& Display() const { return video_; }
  // The program's files, for a use of them: a pass that uses them is not settled, so
  // its next pass is not slept through.
  Files& UseDisk() {
    passWatch_.Stir();
    return files_;
  }
  MouseRegs& Registers() { return mouseRegs_; }
  const MouseDriver& Mouse() const { return mouse_; }

  // Display and console.
  void SetTextScreen() { video_.SetTextScreen(); }
  bool SetGraphicsMode(ScreenMode mode) { return video_.SetGraphicsMode(mode); }
  void SetCursor(int row, int column) { video_.SetCursor(row, column); }
  void PrintLine(std::string_view text) { video_.PrintLine(text); }
  void WaitVerticalRetrace();

  // Keyboard. A poll that finds nothing a second time within one refresh waits for the
  // next (a polling loop is only waiting).
  std::string PollKey();
  void FlushKeyboard() { keyboard_.Flush(); }
  // Waits, looking at the keyboard once a refresh, until a key comes (it is taken) or
  // the close is asked.
  void WaitForKeyOrClose();

  // Mouse driver, interrupt 0x33: function fn with the registers of Registers(). A
  // second read of the state (function 3) within one refresh waits for the next.
  void MouseCall(int function);
  // Waits, reading the driver's state once a refresh, until no button is down or the
  // close is asked.
  void WaitForButtonsUp();

  // Clock.
  float SecondsSinceMidnight();
  // For a program that acts on the clock only once `due` holds for its seconds since
  // midnight (an animation's next step): those seconds when it holds, else nothing. A
  // program told nothing has seen no time, so its settled pass sleeps until the first
  // step of the clock at which `due` would hold, not only until the clock's next step.
  std::optional<float> SecondsSinceMidnightOnceDue(const std::function<bool(float)>& due);
  // The host's time, which never goes back: for what the program keeps beside the PC's
  // own services, like the recovery journal's syncs.
  std::int64_t NowMicros() { return host_.NowMicros(); }

  // Wake-up calls, for work due some time after the last change even when no input
  // comes (say, a journal written a second after the last paint): an idle wait ends no
  // later than the earliest time asked for, and TakeDueWakeUp() is true once, at the
  // first call at or after that time. Reading it is no clock read: between the request
  // and its time it cannot change.
  void RequestWakeUpWithinMicros(std::int64_t micros);
  bool TakeDueWakeUp();

  // What the window's title says beside the program's name; empty for nothing. A
  // change is shown before the next wait, as a change of the picture is.
  void SetTitleNotice(std::string_view notice);
  const std::string& TitleNotice() const { return titleNotice_; }

  // Command shell.
  void RunShellCommand(std::string_view commandLine);

  // The user asked to close the program (the window's close button). It stays asked
  // until a quit request takes it.
  bool CloseRequested() const { return closeRequested_; }
  void TakeCloseRequest() { closeRequested_ = false; }

 private:
  void Service();
  void StartRefresh();
  void SleepToNextRefresh();
  void Present();
  // Before a sleep: what the program drew is shown at once, as the display would.
  void PresentWhatChanged();
  // A wait of the program: until something can change when its last pass was settled.
  void Pace();
  // A poll that finds nothing again in one refresh.
  void PollPace();
  void SleepUntilSomethingCanChange(std::int64_t clockChangesAtMicros);
  void Deliver(const InputEvent& event);

  Host& host_;
  Video video_;
  Keyboard keyboard_;
  MouseDriver mouse_;
  MouseRegs mouseRegs_;
  Files files_;
  PcSettings settings_;
  RefreshTimer timer_;
  std::int64_t refresh_ = 0;
  // A loop that finds no key twice, or reads the mouse twice, within one refresh is
  // only waiting: it then sleeps instead of burning the host. A loop that follows the
  // clock and is still changing gets up to three passes more first, so that what it does with
  // a new time is settled before the sleep: a real PC runs such a loop as often as it can.
  int emptyKeyPolls_ = 0;
  int mouseReads_ = 0;
  int extraPasses_ = 0;
  PassWatch passWatch_;
  std::uint64_t presentedWrites_ = 0;
  bool presentedCursorShown_ = false;
  int presentedPointerXPx_ = -1;
  int presentedPointerYPx_ = -1;
  std::int64_t wakeUpAtMicros_ = Host::kNoDeadline;
  std::string titleNotice_;
  std::string presentedTitleNotice_;
  bool retraceTaken_ = false;
  bool closeRequested_ = false;
  std::vector<InputEvent> events_;
};

}  // namespace platform
