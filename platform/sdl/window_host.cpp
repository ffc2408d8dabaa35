#include "platform/sdl/window_host.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/cursor_image.h"
#include "platform/sdl/sdl_window.h"
#include "platform/video.h"

namespace platform::sdl {

namespace {

// A signal does not end the window system's wait, so a wait for input looks for Ctrl+C
// from the terminal this often.
constexpr std::int64_t kInterruptCheckMicros = 1'000'000;

bool Answers(const InputEvent& event) {
  if (const auto* button = std::get_if<ButtonEvent>(&event)) return button->down;
  return std::holds_alternative<KeyEvent>(event) || std::holds_alternative<CloseEvent>(event);
}

}  // namespace

WindowHost::WindowHost(const std::string& desktopId, const WindowIcon& icon)
    : desktopId_(desktopId), icon_(icon), change_(MouseCursor()) {}

WindowHost::~WindowHost() = default;

void WindowHost::Open() {
  std::string failure = StartVideo(desktopId_);
  if (!failure.empty()) throw HostOpenFailed(failure);
  try {
    window_ = std::make_unique<SdlWindow>(icon_);
  } catch (const std::runtime_error& cannotMake) {
    throw HostOpenFailed(cannotMake.what());
  }
}

void WindowHost::Present(const Frame& frame) {
  if (!shown_) {
    // Until the first graphics screen the terminal is the text screen.
    if (!frame.video.IsGraphics()) return;
    window_->Reveal();
    shown_ = true;
  }
  // Over the black bars and outside the window the system's arrow shows instead.
  window_->SetTitleNotice(frame.titleNotice);
  Frame shown{frame.video, frame.cursorShown && window_->PointerOverPicture(), frame.pointerXPx,
              frame.pointerYPx};
  PictureAreas changed = change_.Update(shown);
  if (!changed.empty()) {
    PaintFrame(shown, MouseCursor(), changed, picture_);
    window_->Show(picture_, changed);
  }
}

void WindowHost::PollEvents(std::vector<InputEvent>& events) {
  if (interrupt_.Take()) events.emplace_back(CloseEvent{});
  if (!shown_) return;
  TakeWindowEvents(events);
  // At once: a program that only waits presents nothing new.
  if (redrawDue_) window_->Redraw(picture_);
  redrawDue_ = false;
}

void WindowHost::WaitForInputUntilMicros(std::int64_t micros) {
  std::int64_t now = clock_.NowMicros();
  std::int64_t until = std::min(micros, now + kInterruptCheckMicros);
  if (!shown_) {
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
  SDL_Event event;
  auto pointAt = [this](int xPt, int yPt) { return window_->PointerAt(xPt, yPt); };
  // One look at the display a refresh: each SDL_PollEvent would ask it again.
  SDL_PumpEvents();
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    WindowRequest request =
        translation_.Translate(event, static_cast<std::uint16_t>(SDL_GetModState()), pointAt, events);
    if (request.toggleFullscreen) window_->ToggleFullscreen();
    if (request.pointerLeft) window_->PointerLeft();
    redrawDue_ = redrawDue_ || request.redraw;
  }
}

void WindowHost::ShowUntilAnswered(const Video& textScreen) {
  if (!shown_) window_->Reveal();
  shown_ = true;
  PointerEvent pointer{0, 0};
  std::vector<InputEvent> events;
  for (;;) {
    Present({textScreen, true, pointer.xPx, pointer.yPx});
    events.clear();
    PollEvents(events);
    for (const InputEvent& event : events) {
      if (Answers(event)) return;
      if (const auto* moved = std::get_if<PointerEvent>(&event)) pointer = *moved;
    }
    WaitForInputUntilMicros(kNoDeadline);
  }
}

}  // namespace platform::sdl
