#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Video;

// Keys as the PC's keyboard buffer holds them: the character code, and the scan code
// that extended keys (character 0) are told apart by. A host that knows it also tells
// which physical key it was (its own number, 0 when unknown) and whether this is that
// key's own repeat while it is held down.
struct KeyEvent {
  std::uint8_t ascii;
  std::uint8_t scan;
  std::uint16_t physicalKey = 0;
  bool repeat = false;
  bool operator==(const KeyEvent&) const = default;
};

// A physical key let go.
struct KeyReleaseEvent {
  std::uint16_t physicalKey;
};

// The pointer over the picture, in screen pixels (0 to 319, 0 to 199).
struct PointerEvent {
  int xPx;
  int yPx;
};

enum class MouseButton : std::uint8_t { Left = 1, Right = 2, Middle = 4 };

struct ButtonEvent {
  MouseButton button;
  bool down;
};

// The window's close button, or an interrupt from the terminal.
struct CloseEvent {};

using InputEvent = std::variant<KeyEvent, KeyReleaseEvent, PointerEvent, ButtonEvent, CloseEvent>;

// What a host shows once a refresh: the display, and the mouse cursor over it while
// the driver shows it.
struct Frame {
  const Video& video;
  bool cursorShown;
  int pointerXPx;
  int pointerYPx;
  // A word for the window's title beside the program's name, for what the picture does
  // not say (painting that is not being kept); empty for none.
  std::string_view titleNotice = {};
};

// A host that cannot open what it needs (no display to open a window on): what() is one
// line saying what is missing.
class HostOpenFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one seam to the real world: a host delivers input, tells the time, sleeps and
// presents frames; everything else is the PC model, shared by every host.
//
// The contract, as the PC model relies on it:
// - Open comes first and once, from the program's entry, before the PC model is built
//   and before the start-up touches any file, so that a host that cannot run stops the
//   program with nothing made. Only Open throws HostOpenFailed.
// - A refresh is one call of Present, then one of PollEvents, in that order: the frame
//   shown is the one the program drew before the input of that refresh is taken.
//   Present also comes just before a sleep when the program drew since the last frame,
//   so that a picture is shown as soon as it is drawn.
// - NowMicros never goes back, and a sleep never ends before its time: after
//   SleepUntilMicros(t), NowMicros() is at least t.
// - Besides Open, only PollEvents, the two sleeps and Present may throw, and only
//   HostStopped (the host ends the run from outside: a play script that ran out);
//   NowMicros never throws. Everything else a host meets goes into its events.
class Host {
 public:
  virtual ~Host() = default;

  // Acquires what the host runs on (the window system and a hidden window); throws
  // HostOpenFailed when it cannot.
  virtual void Open() = 0;
  // Appends every input event that has arrived by now, in the order it arrived.
  virtual void PollEvents(std::vector<InputEvent>& events) = 0;
  // Microseconds since midnight of the day the program started; never goes back.
  virtual std::int64_t NowMicros() = 0;
  // Returns at micros or later; at once when that time has passed.
  virtual void SleepUntilMicros(std::int64_t micros) = 0;
  // Returns at micros, or earlier when input arrives first (it stays for the next
  // PollEvents); kNoDeadline waits for input alone. The PC model calls it only when
  // nothing can change before then, so a host may sleep as deeply as it can.
  virtual void WaitForInputUntilMicros(std::int64_t micros) = 0;
  static constexpr std::int64_t kNoDeadline = INT64_MAX;
  virtual void Present(const Frame& frame) = 0;
};

}  // namespace platform
