#include "platform/sdl/window_host.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/run_time_error.h"
#include "platform/sdl/cursor_image.h"
#include "platform/sdl/key_translation.h"
#include "platform/sdl/sdl_window.h"
#include "platform/video.h"

namespace platform::sdl {

namespace {

constexpr int kNoDisplayStatus = 1;
// A signal does not end the window system's wait, so a wait for input looks for Ctrl+C
// from the terminal this often.
constexpr std::int64_t kInterruptCheckMicros = 1'000'000;

std::optional<MouseButton> ButtonOf(std::uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

bool NeedsRedraw(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      return true;
    default:
      return false;
  }
}

}  // namespace

WindowHost::WindowHost(std::ostream& errors, const WindowIcon& icon)
    : errors_(errors),
      icon_(icon),
      videoStartFailure_(StartVideo()),
      change_(MouseCursor()) {}

WindowHost::~WindowHost() {
  // A program that ended on the terminal started the window system for nothing.
  if (!window_ && videoStartFailure_.empty()) SDL_Quit();
}

void WindowHost::OpenWindow() {
  std::string cause = videoStartFailure_;
  try {
    if (cause.empty()) window_ = std::make_unique<SdlWindow>(icon_);
  } catch (const std::runtime_error& failure) {
    cause = failure.what();
  }
  if (window_) return;
  errors_ << "zuzareve: " << cause << '\n';
  errors_.flush();
  throw HostStopped{kNoDisplayStatus};
}

void WindowHost::Present(const Frame& frame) {
  if (!window_) {
    // Until the first graphics screen the terminal is the text screen.
    if (!frame.video.IsGraphics()) return;
    OpenWindow();
  }
  // Over the black bars and outside the window the system's arrow shows instead.
  Frame shown{frame.video, frame.cursorShown && window_->PointerOverPicture(), frame.pointerXPx, frame.pointerYPx};
  PictureAreas changed = change_.Update(shown);
  if (!changed.empty()) {
    PaintFrame(shown, MouseCursor(), changed, picture_);
    window_->Show(picture_, changed);
  }
}

void WindowHost::PollEvents(std::vector<InputEvent>& events) {
  if (interrupt_.Take()) events.emplace_back(CloseEvent{});
  if (!window_) return;
  TakeWindowEvents(events);
  // At once: a program that only waits presents nothing new.
  if (redrawDue_) window_->Redraw(picture_);
  redrawDue_ = false;
}

void WindowHost::WaitForInputUntilMicros(std::int64_t micros) {
  std::int64_t now = clock_.NowMicros();
  std::int64_t until = std::min(micros, now + kInterruptCheckMicros);
  if (!window_) {
    clock_.SleepUntilMicros(until);
    return;
  }
  // Whole milliseconds, rounded up so that the deadline has come on waking; the wait
  // may still end a little early, and then it waits again.
  for (; now < until; now = clock_.NowMicros()) {
    auto millis = static_cast<int>((until - now + 999) / 1000);
    if (SDL_WaitEventTimeout(nullptr, millis) == 1) return;
  }
}

void WindowHost::TakeWindowEvents(std::vector<InputEvent>& events) {
  std::vector<KeyEvent> typed;
  SDL_Event event;
  // One look at the display a refresh: each SDL_PollEvent would ask it again.
  SDL_PumpEvents();
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    redrawDue_ = redrawDue_ || NeedsRedraw(event);
    switch (event.type) {
      case SDL_QUIT:
        events.emplace_back(CloseEvent{});
        break;
      case SDL_KEYDOWN:
        // The text a press types follows it, so it is told as that press.
        lastPress_ = {0, 0, static_cast<std::uint16_t>(event.key.keysym.scancode), event.key.repeat != 0};
        if (IsFullscreenToggle(event.key.keysym.sym, event.key.keysym.mod)) {
          window_->ToggleFullscreen();
        } else if (auto key = KeyForPress(event.key.keysym.sym, event.key.keysym.mod)) {
          events.emplace_back(AsPress(*key));
        }
        break;
      case SDL_KEYUP:
        events.emplace_back(KeyReleaseEvent{static_cast<std::uint16_t>(event.key.keysym.scancode)});
        break;
      case SDL_TEXTINPUT:
        typed.clear();
        AppendTypedKeys(event.text.text, static_cast<std::uint16_t>(SDL_GetModState()), typed);
        for (const KeyEvent& key : typed) events.emplace_back(AsPress(key));
        break;
      case SDL_MOUSEMOTION: {
        ScreenPoint point = window_->PointerAt(event.motion.x, event.motion.y);
        events.emplace_back(PointerEvent{point.xPx, point.yPx});
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (auto button = ButtonOf(event.button.button)) {
          ScreenPoint point = window_->PointerAt(event.button.x, event.button.y);
          bool down = event.type == SDL_MOUSEBUTTONDOWN;
          auto bit = static_cast<std::uint8_t>(*button);
          buttonsDown_ = static_cast<std::uint8_t>(down ? buttonsDown_ | bit : buttonsDown_ & ~bit);
          events.emplace_back(PointerEvent{point.xPx, point.yPx});
          events.emplace_back(ButtonEvent{*button, down});
        }
        break;
      case SDL_WINDOWEVENT:
        // A button let go in another window never comes back as a release here.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseButtons(events);
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) window_->PointerLeft();
        break;
      default:
        break;
    }
  }
}

KeyEvent WindowHost::AsPress(KeyEvent key) const {
  key.physicalKey = lastPress_.physicalKey;
  key.repeat = lastPress_.repeat;
  return key;
}

void WindowHost::ReleaseButtons(std::vector<InputEvent>& events) {
  for (auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    if (buttonsDown_ & static_cast<std::uint8_t>(button)) events.emplace_back(ButtonEvent{button, false});
  }
  buttonsDown_ = 0;
}

}  // namespace platform::sdl
