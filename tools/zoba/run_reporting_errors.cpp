/*
 * Runs a subcommand's work, turning a ToolError into a message and a failure status; other
 * exceptions pass through.
 */
#include <iostream>

#include "tools/zoba/game_folder.h"
#include "tools/zoba/subcommand.h"

namespace zoba {

int RunReportingErrors(const char* subcommand, const std::function<int()>& work) {
  try {
    return work();
  } catch (const ToolError& error) {
    std::cerr << "zoba " << subcommand << ": " << error.what() << "\n";
    return kToolFailed;
  }
}

}  // namespace zoba
