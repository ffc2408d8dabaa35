// zoba: the companion tool for the game's data files and for automation.
#include <array>
#include <string>

#include "app/build_settings.h"
#include "tools/zoba/command_line/subcommand.h"

namespace {

constexpr std::array kSubcommands{
    zoba::AddPlay,       zoba::AddRooms,  zoba::AddDiff,   zoba::AddRestore, zoba::AddRecover,
    zoba::AddDraw,       zoba::AddDemo,   zoba::AddSheet,  zoba::AddRender,  zoba::AddIcon,
    zoba::AddCompletion, zoba::AddExport, zoba::AddImport, zoba::AddCheck,
};

// A command line zoba cannot take, like any other failure of a tool.
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"zoba: tools for the game's rooms, fonts, tile sheets and pictures", "zoba"};
  app.require_subcommand(1);
  app.set_version_flag("--version",
                       "zoba " + std::string(app::Version) + '\n' + std::string(app::CopyrightNotice));
  int exitStatus = 0;
  for (zoba::AddSubcommand add : kSubcommands) add(app, exitStatus);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help is told as a parse error too, with status 0.
    return app.exit(error) == 0 ? 0 : kUsageError;
  }
  return exitStatus;
}
