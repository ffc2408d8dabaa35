#include "platform/sdl/report_box.h"

#include <SDL.h>

namespace platform::sdl {

namespace {

bool DisplayNamed() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = SDL_getenv(variable);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

bool ShowReportBox(const std::string& report) {
  // Asked without a display, the display libraries print warnings of their own first.
  if (!DisplayNamed()) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zuzareve", report.c_str(), nullptr) == 0;
}

}  // namespace platform::sdl
