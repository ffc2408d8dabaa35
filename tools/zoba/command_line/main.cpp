// zoba: the companion tool for the game's data files and for automation.
#include <string>

#include "app/build_settings.h"
#include "app/plain_help.h"
#include "tools/zoba/command_line/subcommand.h"

namespace {

// A command line zoba cannot take, like any other failure of a tool.
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"zoba: tools for the game's rooms, fonts, tile sheets and pictures", "zoba"};
  app.formatter(app::PlainHelp());
  app.require_subcommand(1);
  app.set_version_flag("--version",
                       "zoba " + std::string(app::Version) + '\n' + std::string(app::CopyrightNotice));
  int exitStatus = 0;
  for (const zoba::Subcommand& subcommand : zoba::Subcommands())
    zoba::AddToCommandLine(app, subcommand, exitStatus);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help is told as a parse error too, with status 0.
    return app.exit(error) == 0 ? 0 : kUsageError;
  }
  return exitStatus;
}
