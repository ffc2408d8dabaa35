#pragma once

namespace platform {
class Pc;
}  // namespace platform

namespace app {

// Closes the room file, prints the closing lines on the text screen and ends the
// program with exit status 0 (by throwing platform::ProgramEnd).
[[noreturn]] void ShowQuitScreen(platform::Pc& pc);

}  // namespace app
