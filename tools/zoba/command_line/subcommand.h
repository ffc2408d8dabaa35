#pragma once

#include <CLI/CLI.hpp>
#include <functional>

namespace zoba {

// Each subcommand adds itself to the command line and sets what runs when it is
// chosen; what runs stores the exit status.
using AddSubcommand = void (*)(CLI::App& zoba, int& exitStatus);

void AddPlay(CLI::App& zoba, int& exitStatus);
void AddRooms(CLI::App& zoba, int& exitStatus);
void AddDiff(CLI::App& zoba, int& exitStatus);
void AddRestore(CLI::App& zoba, int& exitStatus);
void AddRecover(CLI::App& zoba, int& exitStatus);
void AddDraw(CLI::App& zoba, int& exitStatus);
void AddDemo(CLI::App& zoba, int& exitStatus);
void AddSheet(CLI::App& zoba, int& exitStatus);
void AddRender(CLI::App& zoba, int& exitStatus);
void AddIcon(CLI::App& zoba, int& exitStatus);
void AddCompletion(CLI::App& zoba, int& exitStatus);
void AddExport(CLI::App& zoba, int& exitStatus);
void AddImport(CLI::App& zoba, int& exitStatus);
void AddCheck(CLI::App& zoba, int& exitStatus);

// Runs a tool's work; a ToolError is told in one line on standard error, exit 2.
int RunReportingErrors(const char* subcommand, const std::function<int()>& work);

}  // namespace zoba
