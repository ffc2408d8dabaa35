// The room editor on a web page, working in the game folder the page opened: a folder of
// the player's disk, one kept in the browser's storage, or our demo folder.
#include <emscripten.h>

#include <iostream>
#include <string>
#include <string_view>

#include "app/demo_game_files.h"
#include "app/zuzareve.h"
#include "platform/pc.h"
#include "platform/web/page_folder.h"
#include "platform/web/web_host.h"

namespace {

// clang-format off
EM_JS(int, GameFolderIsDemo, (), { return Module.zzFolders[0].demo ? 1 : 0; });
EM_JS(void, TellProgramEnded, (int status, const char* report), {
  Module.zzProgramEnded(status, UTF8ToString(report));
});
// clang-format on

// A visitor's first look: the demo folder in the browser's storage is filled once, and
// keeps their rooms from then on.
void FillNewDemoFolder(platform::FileSystem& folder) {
  if (!GameFolderIsDemo() || !folder.List().empty()) return;
  for (const app::GameFile& file : app::DemoGameFiles()) {
    auto bytes = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
    folder.Replace(file.name, {bytes, file.bytes.size()});
  }
}

}  // namespace

int main() {
  platform::web::WebHost host;
  try {
    host.Open();
  } catch (const platform::HostOpenFailed& failure) {
    TellProgramEnded(2, failure.what());
    return 2;
  }
  platform::web::PageFolder gameFolder(platform::web::PageFolderKind::Game, platform::web::Landing::AtSync);
  platform::web::PageFolder stateStorage(platform::web::PageFolderKind::State,
                                         platform::web::Landing::EveryWrite);
  FillNewDemoFolder(gameFolder);
  platform::Pc pc(host, gameFolder, std::cout, {true, ""});
  std::string report;
  int status = app::RunZuzareve(pc, [&report](const std::string& text) { report = text; },
                                {&stateStorage, &std::cerr});
  // The last screen stays on the page: the quit screen, or the report.
  host.Present({pc.Display(), false, 0, 0});
  TellProgramEnded(status, report.c_str());
  return status;
}
