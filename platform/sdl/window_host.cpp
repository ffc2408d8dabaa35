#include "platform/sdl/window_host.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/cursor_image.h"
#include "platform/sdl/sdl_window.h"
#include "platform/video.h"

namespace platform::sdl {

namespace {

// Whole milliseconds for the window system's wait, rounded up so that the deadline has
// come on waking; -1 waits for input alone.
int WaitMillis(std::int64_t now, std::int64_t until) {
  if (until == Host::kNoDeadline) return -1;
  return static_cast<int>(std::min<std::int64_t>((until - now + 999) / 1000, INT_MAX));
}

// A key, a whole click (pressed here and let go) or the close button answers the report.
bool Answers(const InputEvent& event, bool& pressed) {
  if (const auto* button = std::get_if<ButtonEvent>(&event)) {
    bool clicked = pressed && !button->down;
    pressed = button->down;
    return clicked;
  }
  return std::holds_alternative<KeyEvent>(event) || std::holds_alternative<CloseEvent>(event);
}

}  // namespace

WindowHost::WindowHost(const std::string& desktopId, const WindowIcon& icon)
    : desktopId_(desktopId), icon_(icon), change_(MouseCursor()) {}

WindowHost::~WindowHost() {
  // The window system ends with the window; an interrupt then has no wait to end.
  interrupt_.SetWaker({});
}

void WindowHost::Open() {
  std::string failure = StartVideo(desktopId_);
  if (!failure.empty()) throw HostOpenFailed(failure);
  try {
    window_ = std::make_unique<SdlWindow>(icon_);
  } catch (const std::runtime_error& cannotMake) {
    throw HostOpenFailed(cannotMake.what());
  }
  interrupt_.SetWaker([connection = &window_->Connection()] {
    if (connection->Wake()) return;
    // An event the translation passes over: it only ends the window system's wait.
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  });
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

void WindowHost::SleepUntilMicros(std::int64_t micros) {
  if (shown_) {
    window_->Connection().SleepUntil(clock_.TimePointOf(micros));
  } else {
    clock_.SleepUntilMicros(micros);
  }
}

void WindowHost::WaitForInputUntilMicros(std::int64_t micros) {
  if (!shown_) {
    if (micros == kNoDeadline) {
      interrupt_.SleepUntil(std::nullopt);
    } else {
      interrupt_.SleepUntil(clock_.TimePointOf(micros));
    }
    return;
  }
  window_->Connection().Looked();
  // What the window system queued itself (showing the window, say) waits no more.
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  std::optional<std::chrono::steady_clock::time_point> until;
  if (micros != kNoDeadline) until = clock_.TimePointOf(micros);
  if (window_->Connection().WaitForInput(until)) return;
  // The wait may end a little early, and then it waits again.
  for (std::int64_t now = clock_.NowMicros(); now < micros; now = clock_.NowMicros()) {
    if (SDL_WaitEventTimeout(nullptr, WaitMillis(now, micros)) == 1) return;
  }
}

void WindowHost::TakeWindowEvents(std::vector<InputEvent>& events) {
  SDL_Event event;
  auto pointAt = [this](int xPt, int yPt) { return window_->PointerAt(xPt, yPt); };
  // At most one look at the display a refresh (each SDL_PollEvent would ask it again),
  // and none when nothing came from it.
  if (window_->Connection().MayHaveEvents()) SDL_PumpEvents();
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
  bool pressed = false;
  std::vector<InputEvent> events;
  for (;;) {
    Present({textScreen, true, pointer.xPx, pointer.yPx});
    events.clear();
    PollEvents(events);
    for (const InputEvent& event : events) {
      if (Answers(event, pressed)) return;
      if (const auto* moved = std::get_if<PointerEvent>(&event)) pointer = *moved;
    }
    WaitForInputUntilMicros(kNoDeadline);
  }
}

}  // namespace platform::sdl
