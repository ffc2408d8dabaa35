// Any text as a play script: a script, or a complaint about one of its lines.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/headless/play_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    platform::headless::ParsePlayScript(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const platform::headless::ScriptError&) {
  }
  return 0;
}
