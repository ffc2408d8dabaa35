#include "platform/sdl/interrupt_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform::sdl {

namespace {

// A signal handler may only set a flag of this type and write to a pipe; there is one
// terminal per process.
volatile std::sig_atomic_t interrupted = 0;
volatile int writeEnd = -1;

void NoteInterrupt(int) {
  interrupted = 1;
  int saved = errno;
  char byte = 1;
  // A full pipe already holds a wake-up.
  if (writeEnd >= 0) (void)!write(writeEnd, &byte, 1);
  errno = saved;
}

}  // namespace

InterruptSignal::InterruptSignal() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) == 0) {
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    readEnd_ = ends[0];
    writeEnd = ends[1];
  }
  previous_ = std::signal(SIGINT, NoteInterrupt);
}

InterruptSignal::~InterruptSignal() {
  std::signal(SIGINT, previous_ == SIG_ERR ? SIG_DFL : previous_);
  int end = writeEnd;
  writeEnd = -1;
  // The watcher reads the end of the pipe and stops.
  if (end >= 0) close(end);
  if (watcher_.joinable()) watcher_.join();
  if (readEnd_ >= 0) close(readEnd_);
}

bool InterruptSignal::Take() {
  if (!interrupted) return false;
  interrupted = 0;
  return true;
}

void InterruptSignal::SetWaker(std::function<void()> waker) {
  {
    std::lock_guard lock(mutex_);
    waker_ = std::move(waker);
  }
  // Started only now, after the window system's start, which may fork a launcher.
  if (watcher_.joinable() || readEnd_ < 0) return;
  try {
    watcher_ = std::thread([this] { Watch(); });
  } catch (const std::system_error&) {
    // No thread to spare: an interrupt is still seen, at the next input or deadline.
  }
}

void InterruptSignal::SleepUntil(std::optional<std::chrono::steady_clock::time_point> until) {
  std::unique_lock lock(mutex_);
  auto arrived = [] { return interrupted != 0; };
  if (until) {
    arrived_.wait_until(lock, *until, arrived);
  } else {
    arrived_.wait(lock, arrived);
  }
}

void InterruptSignal::Watch() {
  char bytes[16];
  for (;;) {
    ssize_t count = read(readEnd_, bytes, sizeof bytes);
    if (count == 0) return;
    if (count < 0 && errno != EINTR) return;
    if (count < 0) continue;
    std::lock_guard lock(mutex_);
    arrived_.notify_all();
    if (waker_) waker_();
  }
}

}  // namespace platform::sdl
