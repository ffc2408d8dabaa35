#pragma once

#include <SDL.h>

#include <memory>

#include "platform/frame_picture.h"

namespace platform::sdl {

// Shows pictures in the window, sharply enlarged into the 4:3 letterbox. Only the part
// of the picture that changed is sent, so a blinking border or a moving cursor costs a
// few thousand pixels, not the screen.
class Presenter {
 public:
  virtual ~Presenter() = default;

  // Shows the picture where it changed.
  virtual void Show(const Picture& picture, const PictureAreas& changed) = 0;
  // Draws the whole window again, after it was resized or uncovered.
  virtual void Redraw(const Picture& picture) = 0;
  // The window has pixels to draw in.
  virtual bool CanDraw() = 0;
};

// An X server that can enlarge pictures itself gets the picture at its own size (see
// ServerScaledPresenter); elsewhere the window's own pixels are drawn here.
std::unique_ptr<Presenter> MakePresenter(SDL_Window* window);

}  // namespace platform::sdl
