// zoba completion: the bash completion of zoba's own command line, made at build time.
#include <iostream>

#include "tools/zoba/command_line/completion_script.h"
#include "tools/zoba/command_line/subcommand.h"

namespace zoba {

namespace {

Run AddCompletionOptions(CLI::App& completion) {
  return [&completion] {
    std::cout << BashCompletion(*completion.get_parent());
    return std::cout.flush() ? 0 : 1;
  };
}

}  // namespace

Subcommand CompletionSubcommand() {
  return {"completion", "Print the bash completion script of zoba", AddCompletionOptions};
}

}  // namespace zoba
