#include "platform/sdl/display_connection.h"

#include <thread>

#ifdef ZUZAREVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <ctime>
#endif

namespace platform::sdl {

#ifdef ZUZAREVE_X11

namespace {

Display* XDisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

}  // namespace

DisplayConnection::DisplayConnection(SDL_Window* window) {
  if (Display* display = XDisplayOf(window)) {
    display_ = display;
    socket_ = ConnectionNumber(display);
  }
}

void DisplayConnection::SleepUntil(std::chrono::steady_clock::time_point until) {
  if (socket_ < 0 || sent_) {
    std::this_thread::sleep_until(until);
    return;
  }
  auto left = until - std::chrono::steady_clock::now();
  if (left > std::chrono::steady_clock::duration::zero()) {
    auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timespec timeout{static_cast<time_t>(nanos / 1'000'000'000), static_cast<long>(nanos % 1'000'000'000)};
    pollfd watch{socket_, POLLIN, 0};
    // Input within the sleep is taken at its end, as it would have been.
    if (ppoll(&watch, 1, &timeout, nullptr) != 0) sent_ = true;
  }
  if (sent_) std::this_thread::sleep_until(until);
  watched_ = true;
}

bool DisplayConnection::MayHaveEvents() {
  if (socket_ < 0) return true;
  auto* display = static_cast<Display*>(display_);
  bool may = sent_ || XEventsQueued(display, QueuedAlready) > 0 || (!watched_ && ReadableNow());
  sent_ = false;
  watched_ = false;
  return may;
}

bool DisplayConnection::ReadableNow() {
  pollfd watch{socket_, POLLIN, 0};
  return poll(&watch, 1, 0) != 0;
}

#else

DisplayConnection::DisplayConnection(SDL_Window*) {}

void DisplayConnection::SleepUntil(std::chrono::steady_clock::time_point until) {
  std::this_thread::sleep_until(until);
}

bool DisplayConnection::MayHaveEvents() { return true; }

#endif

}  // namespace platform::sdl
