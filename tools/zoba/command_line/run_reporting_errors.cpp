/*
 * Turns a ToolError from a subcommand's work into a line for the user and an exit status; other
 * exceptions pass through.
 */
#include <iostream>

#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

int RunReportingErrors(const std::string& subcommand, const Run& work) {
  try {
    return work();
  } catch (const ToolError& error) {
    std::cerr << "zoba " << subcommand << ": " << error.what() << "\n";
    return kToolFailed;
  }
}

}  // namespace zoba
