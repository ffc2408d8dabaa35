// Arbitrary words as a loaded tile sheet, placed from any word at any point with any
// action, in either mode: drawn, or refused with "Illegal function call" or
// "Subscript out of range", never a read past the bank.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>
#include <vector>

#include "draw/image_block.h"
#include "draw/memory_image.h"
#include "draw/screen.h"
#include "platform/files.h"
#include "platform/run_time_error.h"
#include "platform/video.h"
#include "tests/support/memory_file_system.h"

namespace {

constexpr std::size_t kImageBankWords = 2347;
constexpr std::size_t kPlacementBytes = 7;

// The first bytes say where and how to place; the rest is the sheet's data.
struct Placement {
  platform::ScreenMode mode;
  draw::PutAction action;
  int x;
  int y;
  std::size_t firstWord;
};

Placement PlacementOf(const std::uint8_t* data) {
  auto signedAt = [&](std::size_t i) { return static_cast<std::int16_t>(data[i] | (data[i + 1] << 8)); };
  return {data[0] & 0x80 ? platform::ScreenMode::Colour4 : platform::ScreenMode::Colour16,
          static_cast<draw::PutAction>((data[0] & 0x7F) % 5), signedAt(1), signedAt(3),
          static_cast<std::size_t>(data[5] | (data[6] << 8))};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kPlacementBytes) return 0;
  Placement placement = PlacementOf(data);
  std::size_t sheetBytes = std::min(size - kPlacementBytes, 2 * kImageBankWords);
  testing_support::MemoryFileSystem folder;
  folder.Contents()["ZOBA.EGA"] =
      draw::EncodeMemoryImage(0, 0, std::span<const std::uint8_t>(data + kPlacementBytes, sheetBytes));
  platform::Files files(folder);
  std::vector<std::int16_t> bank(kImageBankWords);
  draw::LoadMemoryImage(files, "ZOBA.EGA", bank);

  std::ostringstream console;
  platform::Video video(console);
  draw::Screen screen(video);
  screen.SetGraphicsMode(placement.mode);
  try {
    draw::PutImage(screen, placement.x, placement.y, bank, placement.firstWord, placement.action);
  } catch (const platform::RunTimeError& error) {
    bool refused = error.Code() == platform::ErrorCode::IllegalFunctionCall ||
                   error.Code() == platform::ErrorCode::SubscriptOutOfRange;
    if (!refused) __builtin_trap();
  }
  return 0;
}
