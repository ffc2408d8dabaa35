#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/video.h"

namespace platform {

namespace {

constexpr int kFourThreeHeightPx = Video::kWidthPx * 3 / 4;

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

// The largest whole multiple of 320x240 that leaves a tenth of the desktop free.
SDL_Point InitialSizePt() {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  int factor = std::max(1, std::min(usable.w * 9 / 10 / Video::kWidthPx, usable.h * 9 / 10 / kFourThreeHeightPx));
  return {Video::kWidthPx * factor, kFourThreeHeightPx * factor};
}

SDL_Renderer* MakeRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
}

}  // namespace

SdlWindow::SdlWindow() {
  // The host turns Ctrl+C into a close request itself, and presents without vsync.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
  SDL_Point size = InitialSizePt();
  window_ = SDL_CreateWindow("Zuzareve", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::string cause = std::string("cannot open a window: ") + SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(cause);
  }
  SDL_SetWindowMinimumSize(window_, Video::kWidthPx, kFourThreeHeightPx);
  renderer_ = MakeRenderer(window_);
  if (!renderer_) {
    std::string cause = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw std::runtime_error(cause);
  }
  presenter_ = std::make_unique<SharpPresenter>(renderer_);
  SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
  presenter_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlWindow::Show(const Picture& picture) {
  presenter_->Upload(picture);
  presenter_->Draw();
}

void SdlWindow::ToggleFullscreen() {
  bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

ScreenPoint SdlWindow::PointerAt(int xPt, int yPt) {
  int widthPt = 0;
  int heightPt = 0;
  int widthPx = 0;
  int heightPx = 0;
  SDL_GetWindowSize(window_, &widthPt, &heightPt);
  SDL_GetRendererOutputSize(renderer_, &widthPx, &heightPx);
  double xPx = ToOutputPx(xPt, widthPt, widthPx);
  double yPx = ToOutputPx(yPt, heightPt, heightPx);
  Letterbox box = FitLetterbox(widthPx, heightPx);
  bool overPicture = Covers(box, xPx, yPx);
  if (overPicture == systemCursorShown_) {
    systemCursorShown_ = !overPicture;
    SDL_ShowCursor(systemCursorShown_ ? SDL_ENABLE : SDL_DISABLE);
  }
  return PointerOnScreen(box, xPx, yPx);
}

}  // namespace platform
