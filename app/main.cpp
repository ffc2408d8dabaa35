// zuzareve: the room editor in a window, working in a game folder (by default the
// current one).
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/entry_command_line.h"
#include "app/zuzareve.h"
#include "platform/file_system.h"
#include "platform/pc.h"
#include "platform/sdl/report_box.h"
#include "platform/sdl/window_host.h"
#include "platform/state_folder.h"

namespace app {
// The program's icon, drawn from the demo tiles at build time.
extern const std::string_view kWindowIconRgba;
}  // namespace app

namespace {

constexpr int kWindowIconPx = 64;

}  // namespace

int main(int argc, char** argv) {
  app::CommandLine line = app::ReadCommandLine(argc, argv);
  if (line.exitStatus) return *line.exitStatus;
  if (!line.place.empty() && !app::EnterStartFolder(line.place)) return app::kUsageError;

  platform::sdl::WindowHost host(std::cerr, {kWindowIconPx, app::kWindowIconRgba});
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
