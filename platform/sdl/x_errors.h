#pragma once

#include <X11/Xlib.h>

namespace platform::sdl {

// While it lives, an error the X server answers a request with is noted instead of
// ending the program: a server elsewhere may refuse what one on this machine grants.
class XErrorsNoted {
 public:
  explicit XErrorsNoted(Display* display);
  ~XErrorsNoted();
  XErrorsNoted(const XErrorsNoted&) = delete;
  XErrorsNoted& operator=(const XErrorsNoted&) = delete;

  // Waits for the server's answers to everything asked so far: was any an error?
  bool Seen();

 private:
  Display* display_;
  XErrorHandler previous_;
};

}  // namespace platform::sdl
