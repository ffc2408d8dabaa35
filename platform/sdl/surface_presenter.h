#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/frame_picture.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/pixel_sender.h"
#include "platform/sdl/sharp_scaler.h"

namespace platform::sdl {

// Shows pictures in the window's own pixels, sharply enlarged into the 4:3 letterbox.
// Only the part of the picture that changed is scaled and sent to the display, so a
// blinking border or a moving cursor costs a few thousand pixels, not the screen.
class SurfacePresenter {
 public:
  explicit SurfacePresenter(SDL_Window* window) : window_(window), sender_(window) {}

  // Shows the picture where it changed.
  void Show(const Picture& picture, const PictureAreas& changed);
  // Draws the whole window again, after it was resized or uncovered.
  void Redraw(const Picture& picture);
  // The window has pixels to draw in.
  bool CanDraw() { return sender_.Canvas() != nullptr; }
  // The window's size in pixels, which high-DPI screens make larger than in points.
  SDL_Point OutputSizePx() const;

 private:
  // Scales the area into the window and sends it to the display; all of the window when
  // whole, or when the window or the picture changed size.
  void Present(const Picture& picture, const PictureAreas& areas, bool whole);
  // The rectangle of the window it drew.
  SDL_Rect Draw(SDL_Surface* surface, const Picture& picture, const PictureArea& area);

  SDL_Window* window_;
  PixelSender sender_;
  Letterbox box_{};
  std::optional<SharpScaler> scaler_;
  // One scaled row, for windows whose pixels are not 32-bit RGB.
  std::vector<std::uint32_t> row_;
  std::vector<SDL_Rect> drawn_;
};

}  // namespace platform::sdl
