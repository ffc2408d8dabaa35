#pragma once

namespace platform::sdl {

// Ctrl+C in the terminal, turned into a request to close like the window's close
// button, so the program leaves through its own quit path.
class InterruptSignal {
 public:
  InterruptSignal();
  ~InterruptSignal();
  InterruptSignal(const InterruptSignal&) = delete;
  InterruptSignal& operator=(const InterruptSignal&) = delete;

  // True once for each interrupt that arrived since the last call.
  bool Take();

 private:
  using Handler = void (*)(int);
  Handler previous_;
};

}  // namespace platform::sdl
