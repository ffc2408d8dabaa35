/*
 * Sleeps and waits on the X connection's socket. Two flags pass from SleepUntil to MayHaveEvents,
 * which clears both: sent_ for something that may have come, watched_ for a sleep that looked at
 * the socket. WaitForInput also watches an eventfd, which Wake writes to from another thread.
 * Without an X11 window the sleeps are plain, each look is made and WaitForInput declines.
 */
#include "platform/sdl/display_connection.h"

#include <algorithm>
#include <thread>

#ifdef ZUZAREVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#endif

namespace platform::sdl {

#ifdef ZUZAREVE_X11

namespace {

Display* XDisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks the version in the struct before filling it, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

// A moment already past gives zero, since ppoll refuses a negative time; 2.5 s left become 2 s and
// 500,000,000 ns.
timespec TimeLeft(std::chrono::steady_clock::time_point until) {
  auto left = std::max(until - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero());
  auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
  return {static_cast<time_t>(nanos / 1'000'000'000), static_cast<long>(nanos % 1'000'000'000)};
}

}  // namespace

DisplayConnection::DisplayConnection(SDL_Window* window) {
  if (Display* display = XDisplayOf(window)) {
    display_ = display;
    socket_ = ConnectionNumber(display);
    // Non-blocking, so neither the read nor the write can stall.
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  }
}

DisplayConnection::~DisplayConnection() {
  if (wake_ >= 0) close(wake_);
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
  // Reached early after input or a signal that broke off ppoll; both set sent_, and the rest of
  // the time is still slept.
  if (sent_) std::this_thread::sleep_until(until);
  watched_ = true;
}

bool DisplayConnection::MayHaveEvents() {
  if (socket_ < 0) return true;
  auto* display = static_cast<Display*>(display_);
  // The cheap tests come first: QueuedAlready counts only events Xlib has read, and the socket is
  // polled only when no sleep watched it.
  bool may = sent_ || XEventsQueued(display, QueuedAlready) > 0 || (!watched_ && ReadableNow());
  sent_ = false;
  watched_ = false;
  return may;
}

bool DisplayConnection::WaitForInput(std::optional<std::chrono::steady_clock::time_point> until) {
  if (socket_ < 0 || wake_ < 0) return false;
  // The pictures still buffered go out first; events read already end the wait.
  if (XEventsQueued(static_cast<Display*>(display_), QueuedAfterFlush) > 0) return true;
  std::optional<timespec> timeout;
  if (until) timeout = TimeLeft(*until);
  pollfd watch[2] = {{socket_, POLLIN, 0}, {wake_, POLLIN, 0}};
  if (ppoll(watch, 2, timeout ? &*timeout : nullptr, nullptr) > 0 && (watch[1].revents & POLLIN)) {
    // Reading resets the count, so several wakes end one wait; left unread, it would end the next
    // one too.
    std::uint64_t wakes = 0;
    (void)!read(wake_, &wakes, sizeof wakes);
  }
  return true;
}

bool DisplayConnection::Wake() {
  if (wake_ < 0) return false;
  std::uint64_t one = 1;
  // A full count already holds a wake-up.
  (void)!write(wake_, &one, sizeof one);
  return true;
}

bool DisplayConnection::ReadableNow() {
  pollfd watch{socket_, POLLIN, 0};
  return poll(&watch, 1, 0) != 0;
}

#else

DisplayConnection::DisplayConnection(SDL_Window*) {}

DisplayConnection::~DisplayConnection() = default;

void DisplayConnection::SleepUntil(std::chrono::steady_clock::time_point until) {
  std::this_thread::sleep_until(until);
}

bool DisplayConnection::MayHaveEvents() { return true; }

bool DisplayConnection::WaitForInput(std::optional<std::chrono::steady_clock::time_point>) { return false; }

bool DisplayConnection::Wake() { return false; }

#endif

}  // namespace platform::sdl
