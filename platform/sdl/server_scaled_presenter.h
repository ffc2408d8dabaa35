#pragma once

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrender.h>

#include <memory>

#include "platform/letterbox.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/x_shared_image.h"

namespace platform::sdl {

// Shows pictures through an X server that enlarges them itself (its rendering extension,
// each screen pixel a block of one colour, the nearest picture pixel's): the picture goes
// to the server at its own size, 320x200, through shared memory, and only its changed
// rectangles are put and enlarged. Nothing as large as the window is drawn or kept here.
class ServerScaledPresenter final : public Presenter {
 public:
  // Null when the window is not on an X server that can both share memory and enlarge
  // pictures, or whose pixels are not 32-bit RGB.
  static std::unique_ptr<ServerScaledPresenter> Make(SDL_Window* window);
  ServerScaledPresenter(SDL_Window* window, Display* display, Window target,
                        const XWindowAttributes& attributes, XRenderPictFormat* format);
  ~ServerScaledPresenter() override;
  ServerScaledPresenter(const ServerScaledPresenter&) = delete;
  ServerScaledPresenter& operator=(const ServerScaledPresenter&) = delete;

  void Show(const Picture& picture, const PictureAreas& changed) override {
    Present(picture, changed, false);
  }
  void Redraw(const Picture& picture) override;
  bool CanDraw() override;

 private:
  // Puts the areas and enlarges them into the window; all of it, with the bars, when
  // whole or when the window or the picture changed size.
  void Present(const Picture& picture, const PictureAreas& areas, bool whole);
  // The server's copy of the picture at this size, made anew when it changed.
  bool SizeSourceTo(int widthPx, int heightPx);
  void FreeSource();
  void SetScale();
  void PutArea(const Picture& picture, const PictureArea& area);
  void EnlargeArea(const PictureArea& area);
  void FillBars(int windowWidthPx, int windowHeightPx);

  SDL_Window* window_;
  Display* display_;
  Window target_;
  int depth_;
  XRenderPictFormat* format_;
  ::Picture targetPicture_ = 0;
  GC context_ = nullptr;
  XSharedImage image_;
  Pixmap source_ = 0;
  ::Picture sourcePicture_ = 0;
  int sourceWidthPx_ = 0;
  int sourceHeightPx_ = 0;
  Letterbox box_{};
};

}  // namespace platform::sdl
