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
#include "platform/host.h"
#include "platform/pc.h"
#include "platform/sdl/report_box.h"
#include "platform/sdl/window_host.h"
#include "platform/state_folder.h"

namespace app {
// The program's icon, drawn from the demo tiles at build time.
extern const std::string_view kWindowIconRgba;
}  // namespace app

namespace {

// A command line or a place the editor cannot take, as the companion tool says it.
constexpr int kUsageError = 2;
constexpr int kWindowIconPx = 64;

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

}  // namespace

int main(int argc, char** argv) {
  CLI::App line{"Edit the 25 rooms of a game folder's room file ZOBA.ROO in a window.", "zuzareve"};
  std::string place;
  line.add_option("PLACE", place, "A game folder, or its room file ZOBA.ROO (default: the current folder)");
  line.set_version_flag("--version", "zuzareve " + std::string(app::Version));
  try {
    line.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return line.exit(error) == 0 ? 0 : kUsageError;
  }
  if (!place.empty() && !EnterStartFolder(place)) return kUsageError;

  platform::sdl::WindowHost host({kWindowIconPx, app::kWindowIconRgba});
  if (!OpenHost(host)) return kUsageError;
  auto currentDirectory = platform::MakeDirectoryFileSystem(".");
  const char* comspec = std::getenv("COMSPEC");
  platform::Pc pc(host, *currentDirectory, std::cout, {true, comspec ? comspec : ""});
  std::unique_ptr<platform::FileSystem> stateFolder = platform::OpenStateFolder(std::cerr);
  return app::RunZuzareve(pc,
                          [](const std::string& report) {
                            std::cout.flush();
                            platform::sdl::ShowReportNobodyReads(report);
                          },
                          {stateFolder.get(), &std::cerr});
}
