#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

namespace zoba {

// How a subcommand tells what its game folder is for: "The game folder" + purpose +
// " (default: the current one)" + note.
struct DirHelp {
  std::string_view purpose = "";
  std::string_view note = "";
};

// --dir, the game folder a subcommand works in; it must exist.
void AddDirOption(CLI::App& command, std::string& directory, DirHelp help = {});

}  // namespace zoba
