#pragma once

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace platform::sdl {

// Ctrl+C in the terminal, turned into a request to close like the window's close
// button, so the program leaves through its own quit path. A signal does not end the
// window system's wait for events, so a thread of its own, asleep until a signal comes,
// wakes that wait: a program waiting for input wakes for nothing else.
class InterruptSignal {
 public:
  InterruptSignal();
  ~InterruptSignal();
  InterruptSignal(const InterruptSignal&) = delete;
  InterruptSignal& operator=(const InterruptSignal&) = delete;

  // True once for each interrupt that arrived since the last call.
  bool Take();
  // What ends the host's wait when an interrupt comes, called on a thread of its own,
  // which the first call starts. An empty one ends nothing (after the window system
  // ends).
  void SetWaker(std::function<void()> waker);
  // Sleeps until then (without a time, for ever), or until an interrupt comes.
  void SleepUntil(std::optional<std::chrono::steady_clock::time_point> until);

 private:
  void Watch();

  using Handler = void (*)(int);
  Handler previous_ = SIG_DFL;
  // The signal handler writes a byte here for each interrupt; the watcher reads it.
  int readEnd_ = -1;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::function<void()> waker_;
  std::thread watcher_;
};

}  // namespace platform::sdl
