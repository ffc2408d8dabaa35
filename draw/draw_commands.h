#pragma once

#include <string_view>

#include "draw/screen.h"

namespace draw {

// Carries out one drawing-command string from the screen's current state: the pen,
// colour, scale and rotation carry over from the previous drawing and on to the next.
// Errors ("Illegal function call", the fill's "Out of memory") stop at the offending
// command; what was drawn before it stays. The forms that refer to program variables
// (X and "=") are refused as illegal.
void DrawCommands(Screen& screen, std::string_view text);

}  // namespace draw
