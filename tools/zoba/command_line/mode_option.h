#pragma once

#include <CLI/CLI.hpp>

#include "editor/display_profile.h"

namespace zoba {

// The display mode a subcommand draws in: --mode 16 (the default) or 4 colours.
void AddModeOption(CLI::App& command, int& mode);
editor::DisplayChoice ChoiceOfMode(int mode);

}  // namespace zoba
