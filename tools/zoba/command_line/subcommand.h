#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace zoba {

// What runs when a subcommand is chosen; it gives the exit status.
using Run = std::function<int()>;

// A subcommand of zoba, registered once in its own file: its name and help as zoba's
// help lists them, and what adds its options to its command and gives what runs with
// them.
struct Subcommand {
  std::string name;
  std::string help;
  Run (*addOptions)(CLI::App& command);
};

// Every subcommand of this build, in the order zoba's help lists them (the list in
// tools/zoba/CMakeLists.txt).
std::vector<Subcommand> Subcommands();

// The place of a subcommand whose libraries this build lacks: it takes any arguments
// and says so in one line, exit 2.
Subcommand LackingSubcommand(std::string name);

// Adds the subcommand to zoba's command line; when it runs, it stores the exit status.
void AddToCommandLine(CLI::App& zoba, const Subcommand& subcommand, int& exitStatus);

// The exit status of a tool that failed.
inline constexpr int kToolFailed = 2;

// Runs a tool's work; a ToolError is told in one line on standard error, exit 2.
int RunReportingErrors(const std::string& subcommand, const Run& work);

}  // namespace zoba
