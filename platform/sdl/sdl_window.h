#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/frame_picture.h"
#include "platform/letterbox.h"
#include "platform/sdl/display_connection.h"
#include "platform/sdl/presenter.h"
#include "platform/window_icon.h"

namespace platform::sdl {

// Starts the window system: empty when it is ready for a window, else the cause. The
// window may come much later. Its windows carry desktopId as their class on X11 and as
// their app id on Wayland.
std::string StartVideo(const std::string& desktopId);

// The window "Zuzareve": resizable, high-DPI aware, drawn into its own pixels without
// waiting for the monitor (the PC model paces the program). It is made hidden, so that it
// can be made early and shown only when there is a picture for it.
class SdlWindow {
 public:
  // After StartVideo has succeeded. Throws std::runtime_error naming the cause when no
  // window could be made.
  explicit SdlWindow(const WindowIcon& icon);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Maps the window on the screen and lets it take typed text.
  void Reveal();
  void Show(const Picture& picture, const PictureAreas& changed) { presenter_->Show(picture, changed); }
  // Shows all of the picture again, after the window was resized or uncovered.
  void Redraw(const Picture& picture) { presenter_->Redraw(picture); }
  void ToggleFullscreen();
  // "Zuzareve", with the notice after it when there is one.
  void SetTitleNotice(std::string_view notice);
  DisplayConnection& Connection() { return *connection_; }

  // The screen pixel under a point of the window; hides the system cursor while the
  // pointer is over the picture, where the program draws its own.
  ScreenPoint PointerAt(int xPt, int yPt);
  // The pointer went out of the window: the system cursor shows there.
  void PointerLeft() { overPicture_ = false; }
  // Only then does the program's own cursor show, so that never two arrows show.
  bool PointerOverPicture() const { return overPicture_; }

 private:
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  std::unique_ptr<DisplayConnection> connection_;
  bool systemCursorShown_ = true;
  bool overPicture_ = false;
  std::string titleNotice_;
};

}  // namespace platform::sdl
