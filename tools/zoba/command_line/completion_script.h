#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace zoba {

// A bash completion script for a command line: its subcommands, then each one's
// options; the values of --dir as folders, of --room as the rooms 1 to 25, of --mode as
// 16 and 4, and those of the other options and the other words as file names. Made from
// the command line's own definition, so it lists what the tool takes.
std::string BashCompletion(const CLI::App& command);

}  // namespace zoba
