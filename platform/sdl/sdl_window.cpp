#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/sdl/compose_table.h"
#include "platform/video.h"

namespace platform::sdl {

namespace {

constexpr const char* kTitle = "Zuzareve";
constexpr int kFourThreeHeightPx = Video::kWidthPx * 3 / 4;

[[noreturn]] void Fail(const std::string& cause) {
  SDL_Quit();
  throw std::runtime_error(cause);
}

bool Unset(const char* variable) {
  const char* value = SDL_getenv(variable);
  return !value || !*value;
}

// Without a display SDL falls back to drivers that draw into memory, where nobody sees
// the window; those count only when the user asks for them by name. Empty when the
// display is one to see.
std::string InvisibleDisplayCause() {
  if (!Unset("SDL_VIDEODRIVER")) return "";
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return "";
  const char* variable = Unset("WAYLAND_DISPLAY") ? "DISPLAY" : "WAYLAND_DISPLAY";
  return std::string("no display to open the window on (") + variable + "=" + SDL_getenv(variable) +
         " does not answer)";
}

// The largest whole multiple of 320x240 that leaves a tenth of the desktop free.
SDL_Point InitialSizePt() {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  int factor =
      std::max(1, std::min(usable.w * 9 / 10 / Video::kWidthPx, usable.h * 9 / 10 / kFourThreeHeightPx));
  return {Video::kWidthPx * factor, kFourThreeHeightPx * factor};
}

// X11's shared-memory images carry only the rectangles that changed; the texture path
// would send the whole window through the graphics driver for every blink.
void PreferNativeWindowPixels() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// A window manager shows it in the title bar and the task switcher; without it, a
// generic one.
void SetIcon(SDL_Window* window, const WindowIcon& icon) {
  auto sizePx = static_cast<std::size_t>(icon.sizePx);
  if (icon.rgba.size() != sizePx * sizePx * 4) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<char*>(icon.rgba.data()), icon.sizePx, icon.sizePx, 32,
                                         icon.sizePx * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// A window that covers the whole display is full screen, whoever made it so: a window
// manager's frame leaves a title bar even round a maximised window.
bool CoversItsDisplay(SDL_Window* window) {
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return false;
  SDL_Rect own{};
  SDL_GetWindowPosition(window, &own.x, &own.y);
  SDL_GetWindowSize(window, &own.w, &own.h);
  return own.x == display.x && own.y == display.y && own.w == display.w && own.h == display.h;
}

}  // namespace

std::string StartVideo(const std::string& desktopId) {
  // The host turns Ctrl+C into a close request itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A dock groups a window with the menu entry whose id it carries; a class the user set
  // is kept.
  for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
    SDL_setenv(variable, desktopId.c_str(), 0);
  }
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __unix__
  // Asked without a display, the display libraries print warnings of their own first.
  if (Unset("SDL_VIDEODRIVER") && Unset("DISPLAY") && Unset("WAYLAND_DISPLAY")) {
    return "no display to open the window on (DISPLAY is not set)";
  }
#endif
  std::string cause;
  if (EmptyComposeTable empty; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    cause = std::string("no display to open the window on: ") + SDL_GetError();
  } else {
    cause = InvisibleDisplayCause();
  }
  if (!cause.empty()) {
    SDL_Quit();
    return cause;
  }
  PreferNativeWindowPixels();
  return "";
}

SdlWindow::SdlWindow(const WindowIcon& icon) {
  SDL_Point size = InitialSizePt();
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) Fail(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, Video::kWidthPx, kFourThreeHeightPx);
  SetIcon(window_, icon);
  // The pixels are made now, while the program starts, not with the first picture.
  presenter_ = MakePresenter(window_);
  connection_ = std::make_unique<DisplayConnection>(window_);
  if (!presenter_->CanDraw()) {
    std::string cause = std::string("cannot draw in the window: ") + SDL_GetError();
    presenter_.reset();
    SDL_DestroyWindow(window_);
    Fail(cause);
  }
}

void SdlWindow::SetTitleNotice(std::string_view notice) {
  if (notice == titleNotice_) return;
  titleNotice_ = notice;
  std::string title = notice.empty() ? kTitle : std::string(kTitle) + " - " + titleNotice_;
  SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindow::Reveal() {
  SDL_ShowWindow(window_);
  SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
  presenter_.reset();
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlWindow::ToggleFullscreen() {
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) && !CoversItsDisplay(window_)) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  // A full screen that the window manager made is one SDL does not know of: asked to
  // leave it, SDL would do nothing. Taken over first, it is left.
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_SetWindowFullscreen(window_, 0);
}

ScreenPoint SdlWindow::PointerAt(int xPt, int yPt) {
  int widthPt = 0;
  int heightPt = 0;
  SDL_GetWindowSize(window_, &widthPt, &heightPt);
  // High-DPI screens have more pixels than points.
  SDL_Point output{0, 0};
  SDL_GetWindowSizeInPixels(window_, &output.x, &output.y);
  double xPx = ToOutputPx(xPt, widthPt, output.x);
  double yPx = ToOutputPx(yPt, heightPt, output.y);
  Letterbox box = FitLetterbox(output.x, output.y);
  overPicture_ = Covers(box, xPx, yPx);
  if (overPicture_ == systemCursorShown_) {
    systemCursorShown_ = !overPicture_;
    SDL_ShowCursor(systemCursorShown_ ? SDL_ENABLE : SDL_DISABLE);
  }
  return PointerOnScreen(box, xPx, yPx);
}

}  // namespace platform::sdl
