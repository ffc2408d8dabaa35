#pragma once

#include <SDL.h>

#include <memory>

namespace platform::sdl {

// The window's pixels and their way to the display. SDL's own window surface waits for
// the X server after every picture, since its shared memory must not change before the
// server has read it: a round trip, and so one more wake-up, each time the screen changes.
// On an X server on this machine the pixels are a shared-memory image of our own, sent
// without waiting: a rectangle drawn again before the server has read it is read with its
// newer pixels, and sent again after them, so the window always ends as the last picture.
// Elsewhere SDL's own window surface.
class PixelSender {
 public:
  explicit PixelSender(SDL_Window* window);
  ~PixelSender();
  PixelSender(const PixelSender&) = delete;
  PixelSender& operator=(const PixelSender&) = delete;

  // The pixels to draw in, as large as the window; null when there are none.
  SDL_Surface* Canvas();
  // Sends these rectangles of the canvas to the display; all of it when count is 0.
  void Send(const SDL_Rect* rects, int count);

  // The X server's end, where there is one.
  class SharedImage;

 private:
  SDL_Window* window_;
  std::unique_ptr<SharedImage> shared_;
};

}  // namespace platform::sdl
