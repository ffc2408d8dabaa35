// zuzareve: the room editor in a window, working in a game folder (by default the
// current one).
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/build_settings.h"
#include "app/demo_game_files.h"
#include "app/entry_steps.h"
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

constexpr int kWindowIconPx = 64;

// A start from the desktop menu with no place goes to the game folder used last or to
// the demo game, never the folder the desktop happened to start it in. Nobody reads the
// terminal there, so a failure shows in a message box as well.
bool EnterMenuStartFolder(platform::FileSystem* stateFolder) {
  app::MenuStartPlaces places{stateFolder,
                              platform::DataFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))};
  try {
    std::string folder = app::MenuStartFolder(places, app::DemoGameFiles());
    return app::EnterFolder(folder, folder);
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
  app::CommandLine line = app::ReadCommandLine(argc, argv);
  if (line.exitStatus) return *line.exitStatus;
  const std::string& place = line.place;
  if (!place.empty() && !app::EnterStartFolder(place)) return app::kUsageError;

  platform::sdl::WindowHost host(std::string(app::DesktopId), {kWindowIconPx, app::kWindowIconRgba});
  if (!app::OpenHost(host)) return app::kUsageError;
  std::unique_ptr<platform::FileSystem> stateFolder = platform::OpenStateFolder(std::cerr);
  // From a terminal, no place means the folder the user is in.
  if (place.empty() && !platform::StartedFromTerminal() && !EnterMenuStartFolder(stateFolder.get())) {
    return app::kUsageError;
  }
  RememberWorkingFolder(stateFolder.get());
  auto currentDirectory = platform::MakeDirectoryFileSystem(".");
  const char* comspec = std::getenv("COMSPEC");
  platform::Pc pc(host, *currentDirectory, std::cout, {true, comspec ? comspec : ""});
  return app::RunZuzareve(pc, ReportWhereItIsSeen(host, pc), {stateFolder.get(), &std::cerr});
}
