// Any text as a drawing-command string, in either mode: drawn, or stopped with
// "Illegal function call" (or "Out of memory" from a fill), never a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "draw/draw_commands.h"
#include "draw/screen.h"
#include "platform/run_time_error.h"
#include "platform/video.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::ostringstream console;
  platform::Video video(console);
  draw::Screen screen(video);
  screen.SetGraphicsMode(data[0] & 1 ? platform::ScreenMode::Colour4 : platform::ScreenMode::Colour16);
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    draw::DrawCommands(screen, text);
  } catch (const platform::RunTimeError& error) {
    bool expected = error.Code() == platform::ErrorCode::IllegalFunctionCall ||
                    error.Code() == platform::ErrorCode::OutOfMemory;
    if (!expected) __builtin_trap();
  }
  return 0;
}
