#include "platform/sdl/interrupt_signal.h"

#include <csignal>

namespace platform::sdl {

namespace {

// A signal handler may only set a flag of this type; there is one terminal per process.
volatile std::sig_atomic_t interrupted = 0;

void NoteInterrupt(int) { interrupted = 1; }

}  // namespace

InterruptSignal::InterruptSignal() : previous_(std::signal(SIGINT, NoteInterrupt)) {}

InterruptSignal::~InterruptSignal() { std::signal(SIGINT, previous_ == SIG_ERR ? SIG_DFL : previous_); }

bool InterruptSignal::Take() {
  if (!interrupted) return false;
  interrupted = 0;
  return true;
}

}  // namespace platform::sdl
