// Any bytes as a memory-image file, loaded into a tile bank and onto the display:
// loaded, or "Bad file mode", never a write past either.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <vector>

#include "draw/memory_image.h"
#include "platform/files.h"
#include "platform/run_time_error.h"
#include "platform/video.h"
#include "tests/support/memory_file_system.h"

namespace {

constexpr std::size_t kImageBankWords = 2347;

template <typename Load>
void ExpectLoadedOrBadFileMode(Load load) {
  try {
    load();
  } catch (const platform::RunTimeError& error) {
    if (error.Code() != platform::ErrorCode::BadFileMode) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing_support::MemoryFileSystem folder;
  folder.Contents()["ZOBA.CGA"].assign(data, data + size);
  platform::Files files(folder);
  std::vector<std::int16_t> bank(kImageBankWords);
  ExpectLoadedOrBadFileMode([&] { draw::LoadMemoryImage(files, "ZOBA.CGA", bank); });
  std::ostringstream console;
  platform::Video video(console);
  video.SetGraphicsMode(platform::ScreenMode::Colour4);
  ExpectLoadedOrBadFileMode([&] { draw::LoadMemoryImage(files, "ZOBA.CGA", video); });
  return 0;
}
