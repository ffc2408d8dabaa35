// zoba completion: the bash completion of zoba's own command line, made at build time.
#include <iostream>

#include "tools/zoba/command_line/completion_script.h"
#include "tools/zoba/command_line/subcommand.h"

namespace zoba {

void AddCompletion(CLI::App& zoba, int& exitStatus) {
  CLI::App* completion = zoba.add_subcommand("completion", "Print the bash completion script of zoba");
  completion->callback([&zoba, &exitStatus] {
    std::cout << BashCompletion(zoba);
    exitStatus = std::cout.flush() ? 0 : 1;
  });
}

}  // namespace zoba
