#include "platform/win32/window_host.h"

#include <windows.h>

#include <algorithm>

#include "platform/cursor_image.h"
#include "platform/video.h"
#include "platform/win32/desktop_window.h"

namespace platform::win32 {

namespace {

constexpr std::int64_t kHiddenWaitMicros = 1'000'000;
// The system's timer ticks every millisecond while the program runs, so that a sleep
// ends within the refresh it was meant for.
constexpr UINT kTimerPeriodMillis = 1;

}  // namespace

WindowHost::WindowHost(const WindowIcon& icon) : icon_(icon), change_(MouseCursor()) {}

WindowHost::~WindowHost() {
  if (opened_) timeEndPeriod(kTimerPeriodMillis);
}

void WindowHost::Open() {
  timeBeginPeriod(kTimerPeriodMillis);
  opened_ = true;
  window_ = std::make_unique<DesktopWindow>(icon_);
}

void WindowHost::ShowWindow() {
  window_->Reveal();
  shown_ = true;
}

void WindowHost::Present(const Frame& frame) {
  if (!shown_) {
    // Until the first graphics screen the console is the text screen.
    if (!frame.video.IsGraphics()) return;
    ShowWindow();
  }
  // Over the black bars and outside the window the system's arrow shows instead.
  Frame shown{frame.video, frame.cursorShown && window_->PointerOverPicture(), frame.pointerXPx,
              frame.pointerYPx};
  PictureAreas changed = change_.Update(shown);
  if (changed.empty()) return;
  PaintFrame(shown, MouseCursor(), changed, picture_);
  window_->Show(picture_);
}

void WindowHost::PollEvents(std::vector<InputEvent>& events) {
  if (shown_) window_->TakeMessages(events);
}

void WindowHost::WaitForInputUntilMicros(std::int64_t micros) {
  if (!shown_) {
    // No input comes before the window shows; the program looks again after a while.
    clock_.SleepUntilMicros(std::min(micros, clock_.NowMicros() + kHiddenWaitMicros));
    return;
  }
  if (micros == kNoDeadline) {
    window_->WaitForMessage(INFINITE);
    return;
  }
  // A wait may end a little early; it then waits again for the rest.
  for (DWORD millis = clock_.MillisUntil(micros); millis > 0; millis = clock_.MillisUntil(micros)) {
    if (window_->WaitForMessage(millis)) return;
  }
}

}  // namespace platform::win32
