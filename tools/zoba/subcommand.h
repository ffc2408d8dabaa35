#pragma once

#include <CLI/CLI.hpp>

namespace zoba {

// Each subcommand adds itself to the command line and sets what runs when chosen;
// the runner returns the exit status.
struct Subcommand {
  const char* name;
  void (*add)(CLI::App& zoba, int& exitStatus);
};

void AddPlay(CLI::App& zoba, int& exitStatus);

}  // namespace zoba
