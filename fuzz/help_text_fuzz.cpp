// Any bytes as the help text, shown as the help screen shows it: "TYPE ZUZAREVE.TXT |MORE"
// on the text screen, a key after every screenful until the keys run out.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/headless_machine.h"
#include "app/program.h"
#include "data/game_file_names.h"
#include "platform/headless/play_script.h"
#include "platform/keyboard.h"
#include "tests/support/memory_file_system.h"

namespace {

// A key at every refresh for longer than any input needs; past that the host stops.
constexpr std::int64_t kKeyRefreshes = 2000;

platform::headless::PlayScript KeyEveryRefresh() {
  platform::headless::PlayScript script;
  for (std::int64_t refresh = 1; refresh <= kKeyRefreshes; ++refresh) {
    script.actions.push_back(
        {refresh, platform::InputEvent{platform::KeyEvent{' ', platform::scan::kSpace}}});
  }
  script.lastRefresh = kKeyRefreshes + 1;
  return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto folder = std::make_unique<testing_support::MemoryFileSystem>();
  folder->Contents()[data::kHelpFileName].assign(data, data + size);
  static const platform::headless::PlayScript kScript = KeyEveryRefresh();
  app::HeadlessMachine machine(std::move(folder), kScript);
  machine.RunPart([](app::Program& program) {
    program.pc.RunShellCommand(std::string("TYPE ") + data::kHelpFileName + " |MORE");
  });
  return 0;
}
