// zuzareve: the room editor in a window, working in a game folder (by default the
// current one).
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "app/build_settings.h"
#include "app/start_folder.h"
#include "app/zuzareve.h"
#include "platform/file_system.h"
#include "platform/pc.h"
#include "platform/sdl/report_box.h"
#include "platform/sdl/window_host.h"

namespace app {
// The program's icon, drawn from the demo tiles at build time.
extern const std::string_view kWindowIconRgba;
}  // namespace app

namespace {

// A command line or a place the editor cannot take, as the companion tool says it.
constexpr int kUsageError = 2;
constexpr int kWindowIconPx = 64;

constexpr const char* kWindowHelp =
    "In the window: Alt+Enter switches between the window and the full screen. The window can be\n"
    "resized to any size of at least 320x240; the picture keeps its 4:3 shape, with black bars\n"
    "beside it, and stays sharp. The close button asks to quit as Esc does: in a changed room\n"
    "the unsaved-changes prompt comes first (yes saves and quits, no quits without saving,\n"
    "cancel stays in the editor).";

// Goes into the folder the argument names; false, after one line on standard error, when
// it cannot.
bool EnterStartFolder(const std::string& place) {
  try {
    std::string folder = app::StartFolderFor(place);
    if (chdir(folder.c_str()) == 0) return true;
    std::cerr << "zuzareve: " << place << ": " << std::strerror(errno) << '\n';
  } catch (const app::StartFolderError& error) {
    std::cerr << "zuzareve: " << error.what() << '\n';
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App line{"zuzareve: the room editor of the game's 25 rooms in ZOBA.ROO", "zuzareve"};
  std::string place;
  line.add_option("PLACE", place, "A game folder, or its room file ZOBA.ROO (default: the current folder)");
  line.set_version_flag("--version", "zuzareve " + std::string(app::Version));
  line.footer(kWindowHelp);
  try {
    line.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return line.exit(error) == 0 ? 0 : kUsageError;
  }
  if (!place.empty() && !EnterStartFolder(place)) return kUsageError;

  platform::sdl::WindowHost host(std::cerr, {kWindowIconPx, app::kWindowIconRgba});
  auto currentDirectory = platform::MakeDirectoryFileSystem(".");
  const char* comspec = std::getenv("COMSPEC");
  platform::Pc pc(host, *currentDirectory, std::cout, {true, comspec ? comspec : ""});
  return app::RunZuzareve(pc, [](const std::string& report) {
    std::cout.flush();
    platform::sdl::ShowReportNobodyReads(report);
  });
}
