#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

Run AddNoOptions(CLI::App& command) {
  // Whatever a user gives, the answer is the same line, never a usage error.
  command.allow_extras();
  return []() -> int { throw ToolError("this build lacks it"); };
}

}  // namespace

Subcommand LackingSubcommand(std::string name) {
  return {std::move(name), "This build lacks it", AddNoOptions};
}

}  // namespace zoba
