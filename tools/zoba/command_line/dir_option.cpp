/*
 * Registers --dir with a check that fails the parse when the path is not an existing folder, so
 * the subcommand's work does not start.
 */
#include "tools/zoba/command_line/dir_option.h"

namespace zoba {

void AddDirOption(CLI::App& command, std::string& directory, DirHelp help) {
  std::string text = std::string("The game folder") + std::string(help.purpose) +
                     " (default: the current one)" + std::string(help.note);
  command.add_option("--dir", directory, text)->check(CLI::ExistingDirectory);
}

}  // namespace zoba
