/*
 * Input and time come from the browser, and pictures go back to its canvas. The event callbacks
 * put input into a queue and wake a wait that listens for it; PollEvents later hands the queue to
 * the program. Waiting suspends the program on a promise, so the browser can run those callbacks
 * meanwhile. A stop asked for by the page also ends a wait, and is then turned into a HostStopped
 * exception. Present draws a frame in memory and passes it on only when its bytes differ from
 * those last shown.
 */
#include "platform/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/cursor_image.h"
#include "platform/run_time_error.h"
#include "platform/video.h"
#include "platform/web/key_translation.h"

namespace platform::web {

namespace {

// The scripts below spell this selector out themselves, so a change here must be made there too.
constexpr const char* kCanvas = "#screen";
// The run the page stopped ended as a quit does.
constexpr int kStoppedStatus = 0;

// clang-format off
EM_JS(int, CanvasFound, (), { return document.querySelector('#screen') ? 1 : 0; });

// The local time of day when the page's monotonic clock read 0.
EM_JS(double, MidnightOffsetMillis, (), {
  const now = new Date();
  const midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate());
  return (now.getTime() - midnight.getTime()) - performance.now();
});

// Resolves after millis (none when negative), at the next input when asked to, and when
// the page stops the editor.
EM_ASYNC_JS(void, WaitMillis, (double millis, int endOnInput), {
  await new Promise(resolve => {
    let timer = null;
    const done = () => {
      if (timer !== null) clearTimeout(timer);
      Module.zzWakeOnInput = null;
      Module.zzWakeToStop = null;
      resolve();
    };
    if (millis >= 0) timer = setTimeout(done, millis);
    if (endOnInput) Module.zzWakeOnInput = done;
    Module.zzWakeToStop = done;
  });
});

// Does nothing while no wait listens for input; the event then simply stays queued.
EM_JS(void, WakeOnInput, (), { if (Module.zzWakeOnInput) Module.zzWakeOnInput(); });

// The page stops the editor to start it in another folder.
EM_JS(int, StopRequested, (), { return Module.zzStopRequested ? 1 : 0; });

// The canvas takes the picture's own size, so every pixel read back is one of the picture.
EM_JS(void, ShowPicture, (const std::uint8_t* rgba, int widthPx, int heightPx), {
  const canvas = document.querySelector('#screen');
  if (canvas.width !== widthPx || canvas.height !== heightPx) {
    // Setting either size clears a canvas, so this is done only on a real change. The event tells
    // the page's own scripts of the new size.
    canvas.width = widthPx;
    canvas.height = heightPx;
    canvas.dispatchEvent(new Event('picturesize'));
  }
  const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, widthPx * heightPx * 4);
  canvas.getContext('2d').putImageData(new ImageData(bytes.slice(), widthPx, heightPx), 0, 0);
});

// Turns the browser's window coordinates into the 320x200 screen, whatever size the canvas is
// shown at. With the box at left 100 and 640 wide, clientX 420 gives 320 * 320 / 640 = 160. Points
// outside are held at the nearest edge, which matters because moves are heard from the whole
// document. The shift by 2 turns a byte address into an index of 32-bit values.
EM_JS(void, PointOnCanvas, (double clientX, double clientY, int* xPx, int* yPx), {
  const canvas = document.querySelector('#screen');
  const box = canvas.getBoundingClientRect();
  const x = Math.floor((clientX - box.left) * 320 / box.width);
  const y = Math.floor((clientY - box.top) * 200 / box.height);
  HEAP32[xPx >> 2] = Math.min(319, Math.max(0, x));
  HEAP32[yPx >> 2] = Math.min(199, Math.max(0, y));
});

// The canvas's parent is what goes full screen, so whatever else it holds stays visible. Browsers
// grant the request only in answer to a user's action, which the key press supplies.
EM_JS(void, ToggleFullscreen, (), {
  const stage = document.querySelector('#screen').parentElement;
  if (document.fullscreenElement) document.exitFullscreen();
  else stage.requestFullscreen();
});
// clang-format on

KeyModifiers ModifiersOf(const EmscriptenKeyboardEvent& event) {
  return {event.ctrlKey != 0, event.altKey != 0, event.shiftKey != 0};
}

// EM_TRUE keeps the browser from its own action for the key, EM_FALSE leaves it to the browser.
// The full screen toggle is tested first and returns before anything is queued.
EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* user) {
  auto& host = *static_cast<WebHost*>(user);
  KeyModifiers modifiers = ModifiersOf(*event);
  if (IsFullscreenToggle(event->key, modifiers)) {
    ToggleFullscreen();
    return EM_TRUE;
  }
  std::optional<KeyEvent> key = KeyForPress(event->key, modifiers);
  if (!key) return EM_FALSE;
  // The release event carries the same keyCode, so a release can be matched to its press even if
  // the modifiers changed the character in between.
  key->physicalKey = static_cast<std::uint16_t>(event->keyCode);
  key->repeat = event->repeat != 0;
  host.Arrive(*key);
  return EM_TRUE;
}

// Releases are queued for every key, including those whose press KeyForPress did not translate.
EM_BOOL OnKeyUp(int, const EmscriptenKeyboardEvent* event, void* user) {
  static_cast<WebHost*>(user)->Arrive(KeyReleaseEvent{static_cast<std::uint16_t>(event->keyCode)});
  return EM_FALSE;
}

// The numbers are the browser's order, with the middle button before the right one. Further
// buttons give nothing, and then only the pointer's position is queued.
std::optional<MouseButton> ButtonOf(unsigned short button) {
  switch (button) {
    case 0:
      return MouseButton::Left;
    case 1:
      return MouseButton::Middle;
    case 2:
      return MouseButton::Right;
    default:
      return std::nullopt;
  }
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* user) {
  auto& host = *static_cast<WebHost*>(user);
  // The position is queued before the button, so the program sees the click where it happened.
  host.MovePointer(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
  if (eventType == EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  std::optional<MouseButton> button = ButtonOf(event->button);
  if (button) host.Arrive(ButtonEvent{*button, eventType == EMSCRIPTEN_EVENT_MOUSEDOWN});
  return EM_TRUE;
}

// The canvas wants bytes in the order red, green, blue, alpha: 0xFF102030 becomes 10, 20, 30, FF
// in hexadecimal.
void ToRgba(const Picture& picture, std::vector<std::uint8_t>& rgba) {
  rgba.resize(picture.argb.size() * 4);
  for (std::size_t i = 0; i < picture.argb.size(); ++i) {
    std::uint32_t argb = picture.argb[i];
    rgba[4 * i] = static_cast<std::uint8_t>(argb >> 16);
    rgba[4 * i + 1] = static_cast<std::uint8_t>(argb >> 8);
    rgba[4 * i + 2] = static_cast<std::uint8_t>(argb);
    rgba[4 * i + 3] = static_cast<std::uint8_t>(argb >> 24);
  }
}

}  // namespace

WebHost::WebHost() : midnightOffsetMicros_(std::llround(MidnightOffsetMillis() * 1000.0)) {}

// The callbacks hold a plain pointer to this host, so they must be gone before it is.
WebHost::~WebHost() { emscripten_html5_remove_all_event_listeners(); }

void WebHost::Open() {
  if (!CanvasFound()) throw HostOpenFailed("the page has no canvas #screen to show the editor in");
  // The host goes along as user data, which the callbacks cast back to WebHost. Keys reach the
  // canvas only while it has the focus.
  emscripten_set_keydown_callback(kCanvas, this, EM_TRUE, OnKeyDown);
  emscripten_set_keyup_callback(kCanvas, this, EM_TRUE, OnKeyUp);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
  // A drag goes on, and a button is let go, outside the picture as well.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
}

void WebHost::Arrive(const InputEvent& event) {
  // Queued before the wake, so that the resumed wait finds the queue filled and ends.
  arrived_.push_back(event);
  WakeOnInput();
}

void WebHost::MovePointer(double clientX, double clientY) {
  int xPx = 0;
  int yPx = 0;
  PointOnCanvas(clientX, clientY, &xPx, &yPx);
  Arrive(PointerEvent{xPx, yPx});
}

void WebHost::EndIfStopped() {
  if (StopRequested()) throw HostStopped{kStoppedStatus};
}

void WebHost::PollEvents(std::vector<InputEvent>& events) {
  // A stop comes before any input still queued, which is then not handed over.
  EndIfStopped();
  events.insert(events.end(), arrived_.begin(), arrived_.end());
  arrived_.clear();
}

// Read at 10:00:00 with the page's clock at 5,000 ms, the offset is 35,995,000 ms, and the sum is
// 36,000,000 ms. After midnight the value goes on past 24 hours and does not wrap, so deadlines
// stay comparable.
std::int64_t WebHost::NowMicros() {
  // The page's clock is monotonic; the day's time is read once.
  return midnightOffsetMicros_ + static_cast<std::int64_t>(emscripten_get_now() * 1000.0);
}

void WebHost::SleepUntilMicros(std::int64_t micros) {
  // A timer may fire a little early: then it waits again.
  for (std::int64_t now = NowMicros(); now < micros; now = NowMicros()) {
    WaitMillis(static_cast<double>(micros - now) / 1000.0, 0);
    // A stop resolves the wait early; without this check the loop would only start another one.
    EndIfStopped();
  }
}

void WebHost::WaitForInputUntilMicros(std::int64_t micros) {
  // Waits without a timer, but only with an empty queue: input that came earlier has already spent
  // its wake and would not end the wait.
  if (micros == kNoDeadline && arrived_.empty()) WaitMillis(-1, 1);
  EndIfStopped();
  // The queue is looked at again after each wake, so a timer that fires early leads to another
  // wait for the rest.
  for (std::int64_t now = NowMicros(); now < micros && arrived_.empty(); now = NowMicros()) {
    WaitMillis(static_cast<double>(micros - now) / 1000.0, 1);
    EndIfStopped();
  }
}

void WebHost::Present(const Frame& frame) {
  PaintFrame(frame, MouseCursor(), {WholePicture(frame.video)}, drawn_);
  ToRgba(drawn_, drawnRgba_);
  // A frame that looks as the last one costs the browser nothing.
  if (drawnRgba_ == shownRgba_) return;
  // The swap makes the new bytes the shown ones and leaves the old buffer to be reused for the
  // next frame.
  std::swap(drawnRgba_, shownRgba_);
  ShowPicture(shownRgba_.data(), drawn_.widthPx, drawn_.heightPx);
}

}  // namespace platform::web
