#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/frame_picture.h"
#include "platform/letterbox.h"
#include "platform/sdl/pixel_sender.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/sharp_scaler.h"

namespace platform::sdl {

// Shows pictures in the window's own pixels, enlarged here by the sharp scaler: only the
// part of the picture that changed is scaled and sent to the display.
class SurfacePresenter final : public Presenter {
 public:
  explicit SurfacePresenter(SDL_Window* window) : sender_(window) {}

  void Show(const Picture& picture, const PictureAreas& changed) override;
  void Redraw(const Picture& picture) override;
  bool CanDraw() override { return sender_.Canvas() != nullptr; }

 private:
  // Scales the area into the window and sends it to the display; all of the window when
  // whole, or when the window or the picture changed size.
  void Present(const Picture& picture, const PictureAreas& areas, bool whole);
  // The rectangle of the window it drew.
  SDL_Rect Draw(SDL_Surface* surface, const Picture& picture, const PictureArea& area);

  PixelSender sender_;
  Letterbox box_{};
  std::optional<SharpScaler> scaler_;
  // One scaled row, for windows whose pixels are not 32-bit RGB.
  std::vector<std::uint32_t> row_;
  std::vector<SDL_Rect> drawn_;
};

}  // namespace platform::sdl
