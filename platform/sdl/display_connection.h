#pragma once

#include <SDL.h>

#include <chrono>

namespace platform::sdl {

// The window system's line to the display, watched while the host sleeps: a refresh
// with nothing from the display then costs the sleep alone, not a look at the display
// that finds nothing. Where the line is not known (not an X server), every look is made.
class DisplayConnection {
 public:
  explicit DisplayConnection(SDL_Window* window);

  // Sleeps until then, noting whether the display sent anything meanwhile.
  void SleepUntil(std::chrono::steady_clock::time_point until);
  // False only when nothing can have come from the display since the last call.
  bool MayHaveEvents();
  // A wait of the window system's own has looked at the display itself.
  void Looked() { sent_ = true; }

 private:
  bool ReadableNow();

  // The X connection's socket, or -1.
  int socket_ = -1;
  void* display_ = nullptr;
  // Something came, or may have come, since the last look.
  bool sent_ = true;
  // Every moment since the last look was watched.
  bool watched_ = false;
};

}  // namespace platform::sdl
