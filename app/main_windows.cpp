// zuzareve.exe: the room editor in a window on Windows, working in a game folder (by
// default the current one); a room file dropped on it opens its folder.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/entry_steps.h"
#include "app/zuzareve.h"
#include "platform/file_system.h"
#include "platform/pc.h"
#include "platform/state_folder.h"
#include "platform/terminal.h"
#include "platform/text_utf16_windows.h"
#include "platform/win32/report_box.h"
#include "platform/win32/window_host.h"

namespace app {
// The program's icon, drawn from the demo tiles at build time.
extern const std::string_view kWindowIconRgba;
}  // namespace app

namespace {

constexpr int kWindowIconPx = 64;

// The system's command line in UTF-16, so that a folder with any name can be named.
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(platform::Utf8(argv[i]));
  return arguments;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  bool fromTerminal = platform::StartedFromTerminal();
  if (!fromTerminal) platform::win32::LetGoOfConsole();
  std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  app::CommandLine line = app::ReadCommandLine(argc, pointers.data());
  if (line.exitStatus) return *line.exitStatus;
  if (!line.place.empty() && !app::EnterStartFolder(line.place)) return app::kUsageError;

  platform::win32::WindowHost host({kWindowIconPx, app::kWindowIconRgba});
  if (!app::OpenHost(host)) return app::kUsageError;
  auto currentDirectory = platform::MakeDirectoryFileSystem(".");
  const wchar_t* comspec = _wgetenv(L"COMSPEC");
  platform::Pc pc(host, *currentDirectory, std::cout, {true, comspec ? platform::Utf8(comspec) : ""});
  std::unique_ptr<platform::FileSystem> stateFolder = platform::OpenStateFolder(std::cerr);
  return app::RunZuzareve(pc,
                          [fromTerminal](const std::string& report) {
                            std::cout.flush();
                            if (!fromTerminal) platform::win32::ShowReportBox(report);
                          },
                          {stateFolder.get(), &std::cerr});
}
