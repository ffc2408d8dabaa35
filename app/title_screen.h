#pragma once

#include <optional>

#include "editor/display_profile.h"

namespace app {

struct Program;

// The title picture with its running line until a key is pressed, then the menu until
// "1" (the 16-colour mode, switched to at once) or "2" (the 4-colour mode, the title
// picture still shown). Nothing when the user asks to quit instead: Escape on the
// menu, or the window's close button at any time, whose request is taken.
std::optional<editor::DisplayChoice> RunTitleScreen(Program& program);

}  // namespace app
