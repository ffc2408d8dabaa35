#pragma once

#include <SDL.h>

#include <memory>

#include "platform/sdl/frame_picture.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sharp_presenter.h"

namespace platform {

// The window "Zuzareve" with its renderer: resizable, high-DPI aware, presenting
// without waiting for the monitor (the PC model paces the program).
class SdlWindow {
 public:
  // Throws std::runtime_error naming the cause when there is no display to open on.
  SdlWindow();
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void Show(const Picture& picture);
  // Shows the last picture again, after the window was resized or uncovered.
  void Redraw() { presenter_->Draw(); }
  void ToggleFullscreen();

  // The screen pixel under a point of the window; hides the system cursor while the
  // pointer is over the picture, where the program draws its own.
  ScreenPoint PointerAt(int xPt, int yPt);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SharpPresenter> presenter_;
  bool systemCursorShown_ = true;
};

}  // namespace platform
