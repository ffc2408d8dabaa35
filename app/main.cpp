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
#include "app/demo_game_files.h"
#include "app/last_game_folder.h"
#include "app/menu_start_folder.h"
#include "app/start_folder.h"
#include "app/zuzareve.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"
#include "platform/sdl/report_box.h"
#include "platform/sdl/window_host.h"
#include "platform/state_folder.h"
#include "platform/terminal.h"

namespace app {
// The program's icon, drawn from the demo tiles at build time.
extern const std::string_view kWindowIconRgba;
}  // namespace app

namespace {

// A command line or a place the editor cannot take, as the companion tool says it.
constexpr int kUsageError = 2;
constexpr int kWindowIconPx = 64;

// Goes into the folder; false, after one line on standard error, when it cannot.
bool EnterFolder(const std::string& folder, const std::string& place) {
  if (chdir(folder.c_str()) == 0) return true;
  std::cerr << "zuzareve: " << place << ": " << std::strerror(errno) << '\n';
  return false;
}

// Goes into the folder the argument names; false, after one line on standard error, when
// it cannot.
bool EnterStartFolder(const std::string& place) {
  try {
    return EnterFolder(app::StartFolderFor(place), place);
  } catch (const app::StartFolderError& error) {
    std::cerr << "zuzareve: " << error.what() << '\n';
  }
  return false;
}

// Before anything is made: a program that cannot show itself leaves no backup and no
// recovery folder behind. False, after one line on standard error, when it cannot.
bool OpenHost(platform::Host& host) {
  try {
    host.Open();
    return true;
  } catch (const platform::HostOpenFailed& failure) {
    std::cerr << "zuzareve: " << failure.what() << '\n';
    return false;
  }
}

// A start from the desktop menu with no place goes to the game folder used last or to
// the demo game, never the folder the desktop happened to start it in. Nobody reads the
// terminal there, so a failure shows in a message box as well.
bool EnterMenuStartFolder(platform::FileSystem* stateFolder) {
  app::MenuStartPlaces places{stateFolder,
                              platform::DataFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))};
  try {
    std::string folder = app::MenuStartFolder(places, app::DemoGameFiles());
    return EnterFolder(folder, folder);
  } catch (const app::StartFolderError& error) {
    std::string line = std::string("zuzareve: ") + error.what();
    std::cerr << line << '\n';
    platform::sdl::ShowReportBox(line);
  }
  return false;
}

// The folder the editor now works in is the one a later start from the menu opens.
void RememberWorkingFolder(platform::FileSystem* stateFolder) {
  if (!stateFolder) return;
  try {
    app::RememberGameFolder(*stateFolder, platform::RealPath("."));
  } catch (const platform::RunTimeError& failure) {
    std::cerr << "zuzareve: the game folder is not remembered for the next start from the menu ("
              << failure.what() << ")\n";
  }
}

// A report that ends the program is on the terminal already; started without one, it
// shows in a message box, or where a display has no fonts for the box, in the window as
// the PC showed it.
app::ReportListener ReportWhereItIsSeen(platform::sdl::WindowHost& host, platform::Pc& pc) {
  return [&host, &pc](const std::string& report) {
    std::cout.flush();
    if (platform::StartedFromTerminal()) return;
    if (!platform::sdl::ShowReportBox(report)) host.ShowUntilAnswered(pc.Display());
  };
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App line{"Edit the 25 rooms of a game folder's room file ZOBA.ROO in a window.", "zuzareve"};
  std::string place;
  line.add_option("PLACE", place, "A game folder, or its room file ZOBA.ROO (default: the current folder)");
  line.set_version_flag("--version",
                        "zuzareve " + std::string(app::Version) + '\n' + std::string(app::CopyrightNotice));
  try {
    line.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return line.exit(error) == 0 ? 0 : kUsageError;
  }
  if (!place.empty() && !EnterStartFolder(place)) return kUsageError;

  platform::sdl::WindowHost host(std::string(app::DesktopId), {kWindowIconPx, app::kWindowIconRgba});
  if (!OpenHost(host)) return kUsageError;
  std::unique_ptr<platform::FileSystem> stateFolder = platform::OpenStateFolder(std::cerr);
  // From a terminal, no place means the folder the user is in.
  if (place.empty() && !platform::StartedFromTerminal() && !EnterMenuStartFolder(stateFolder.get())) {
    return kUsageError;
  }
  RememberWorkingFolder(stateFolder.get());
  auto currentDirectory = platform::MakeDirectoryFileSystem(".");
  const char* comspec = std::getenv("COMSPEC");
  platform::Pc pc(host, *currentDirectory, std::cout, {true, comspec ? comspec : ""});
  return app::RunZuzareve(pc, ReportWhereItIsSeen(host, pc), {stateFolder.get(), &std::cerr});
}
