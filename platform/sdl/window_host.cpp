#include "platform/sdl/window_host.h"

#include <algorithm>
#include <stdexcept>

#include "platform/run_time_error.h"
#include "platform/sdl/cursor_image.h"
#include "platform/sdl/sdl_window.h"
#include "platform/video.h"

namespace platform::sdl {

namespace {

constexpr int kNoDisplayStatus = 1;
// A signal does not end the window system's wait, so a wait for input looks for Ctrl+C
// from the terminal this often.
constexpr std::int64_t kInterruptCheckMicros = 1'000'000;

}  // namespace

WindowHost::WindowHost(std::ostream& errors, const WindowIcon& icon)
    : errors_(errors), icon_(icon), windowFailure_(StartVideo()), change_(MouseCursor()) {
  if (windowFailure_.empty()) MakeWindow();
}

WindowHost::~WindowHost() = default;

void WindowHost::MakeWindow() {
  try {
    window_ = std::make_unique<SdlWindow>(icon_);
  } catch (const std::runtime_error& failure) {
    windowFailure_ = failure.what();
  }
}

void WindowHost::ShowWindow() {
  if (!window_) {
    errors_ << "zuzareve: " << windowFailure_ << '\n';
    errors_.flush();
    throw HostStopped{kNoDisplayStatus};
  }
  window_->Reveal();
  shown_ = true;
}

void WindowHost::Present(const Frame& frame) {
  if (!shown_) {
    // Until the first graphics screen the terminal is the text screen.
    if (!frame.video.IsGraphics()) return;
    ShowWindow();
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

}  // namespace platform::sdl
