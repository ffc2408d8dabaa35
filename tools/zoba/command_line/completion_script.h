#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace zoba {

// A bash completion script for a command line: its subcommands, then each one's
// options; the values of options and the other words complete as file names. Made
// from the command line's own definition, so it lists what the tool takes.
std::string BashCompletion(const CLI::App& command);

}  // namespace zoba
