#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>

namespace platform::sdl {

// The window system's line to the display, watched while the host sleeps: a refresh
// with nothing from the display then costs the sleep alone, not a look at the display
// that finds nothing. Where the line is not known (not an X server), every look is made.
class DisplayConnection {
 public:
  explicit DisplayConnection(SDL_Window* window);
  ~DisplayConnection();
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;

  // Sleeps until then, noting whether the display sent anything meanwhile.
  void SleepUntil(std::chrono::steady_clock::time_point until);
  // False only when nothing can have come from the display since the last call.
  bool MayHaveEvents();
  // A wait of the window system's own has looked at the display itself.
  void Looked() { sent_ = true; }
  // Waits until the display sends something, Wake is called or then (without a time, for
  // ever). The window system's own wait would send its wake-ups to the window over a
  // second line to the display, which may reach the display after the window is gone:
  // this wait needs none. False, at once, where the line is not known.
  bool WaitForInput(std::optional<std::chrono::steady_clock::time_point> until);
  // Ends WaitForInput, from any thread; false where the line is not known.
  bool Wake();

 private:
  bool ReadableNow();

  // The X connection's socket, or -1.
  int socket_ = -1;
  void* display_ = nullptr;
  // Written by Wake, watched by WaitForInput; -1 where the line is not known.
  int wake_ = -1;
  // Something came, or may have come, since the last look.
  bool sent_ = true;
  // Every moment since the last look was watched.
  bool watched_ = false;
};

}  // namespace platform::sdl
