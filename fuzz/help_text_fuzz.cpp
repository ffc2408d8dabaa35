// Any bytes as the help text, shown as the help screen shows it: "TYPE ZUZAREVE.TXT |MORE"
// on the text screen, a key after every screenful until the keys run out.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "platform/headless/headless_host.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"
#include "tests/support/memory_file_system.h"

namespace {

// A key at every refresh for longer than any input needs; past that the host stops.
constexpr std::int64_t kKeyRefreshes = 2000;

platform::headless::PlayScript KeyEveryRefresh() {
  platform::headless::PlayScript script;
  for (std::int64_t refresh = 1; refresh <= kKeyRefreshes; ++refresh) {
    script.actions.push_back({refresh, platform::InputEvent{platform::KeyEvent{' ', 0x39}}});
  }
  script.lastRefresh = kKeyRefreshes + 1;
  return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing_support::MemoryFileSystem folder;
  folder.Contents()["ZUZAREVE.TXT"].assign(data, data + size);
  static const platform::headless::PlayScript kScript = KeyEveryRefresh();
  platform::headless::HeadlessHost host(kScript, [](const std::string&, const platform::Video&) {});
  std::ostringstream console;
  platform::Pc pc(host, folder, console, {true, ""});
  try {
    pc.RunShellCommand("TYPE ZUZAREVE.TXT |MORE");
  } catch (const platform::HostStopped&) {
  }
  return 0;
}
