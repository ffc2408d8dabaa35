/*
 * Ties a subcommand's options and work to CLI11, which runs the callback while it parses. The
 * callback keeps a reference to exitStatus, so that variable must outlive the parse.
 */
#include "tools/zoba/command_line/subcommand.h"

namespace zoba {

void AddToCommandLine(CLI::App& zoba, const Subcommand& subcommand, int& exitStatus) {
  CLI::App* command = zoba.add_subcommand(subcommand.name, subcommand.help);
  Run run = subcommand.addOptions(*command);
  command->callback(
      [name = subcommand.name, run, &exitStatus] { exitStatus = RunReportingErrors(name, run); });
}

}  // namespace zoba
