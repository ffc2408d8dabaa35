#include "platform/sdl/report_box.h"

#include <SDL.h>
#include <unistd.h>

namespace platform::sdl {

namespace {

bool AnyTerminal() { return isatty(STDIN_FILENO) || isatty(STDOUT_FILENO) || isatty(STDERR_FILENO); }

bool DisplayNamed() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = SDL_getenv(variable);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

void ShowReportNobodyReads(const std::string& report) {
  if (AnyTerminal() || !DisplayNamed()) return;
  // Without a display to show it on the box fails, and the report has gone where it can.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zuzareve", report.c_str(), nullptr);
}

}  // namespace platform::sdl
