#pragma once

#include <string>

namespace platform::sdl {

// Shows a report that ends the program in a message box, for a start without a terminal.
// Returns true once the box is closed; false at once when no box can be shown (no
// display, or one without the fonts the box needs).
bool ShowReportBox(const std::string& report);

}  // namespace platform::sdl
