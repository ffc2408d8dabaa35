#pragma once

#include <CLI/CLI.hpp>
#include <array>

#include "editor/display_profile.h"

namespace zoba {

// The values --mode takes: the colours of each display mode, the default first.
inline constexpr auto kModeColours = std::to_array({16, 4});

// The display mode a subcommand draws in: --mode 16 (the default) or 4 colours.
void AddModeOption(CLI::App& command, int& mode);
editor::DisplayChoice ChoiceOfMode(int mode);

}  // namespace zoba
