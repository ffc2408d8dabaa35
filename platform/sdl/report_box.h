#pragma once

#include <string>

namespace platform::sdl {

// Shows a report that ends the program in a message box as well, when nobody would read
// it on a terminal: none of standard input, output and error is one (a start from a
// desktop menu) and a display is there. Returns once the box is closed; does nothing
// otherwise.
void ShowReportNobodyReads(const std::string& report);

}  // namespace platform::sdl
