/*
 * Checks the title picture twice: first as a file, by its header and length, then as pixels,
 * loaded into a four-colour screen in memory. The second test makes sure that the places where the
 * title screen later draws are still black.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "draw/memory_image.h"
#include "tests/tools/zoba/demo/demo_folder_fixture.h"

namespace {

using demo_testing::DemoFolder;
using demo_testing::FolderFiles;

// A rectangle in screen pixels whose corners both belong to it: the title word's, from 146 to 240
// and from 31 to 51, is 95 columns by 21 rows.
struct Area {
  const char* what;
  int x1;
  int y1;
  int x2;
  int y2;
};

// What the title screen draws straight onto the picture, without a black box of its
// own: it would be lost in anything but black.
constexpr Area kBareAreas[] = {
    {"the title word", 146, 31, 240, 51},
    {"the contact lines", 99, 141, 287, 154},
    {"the figure", 39, 120, 96, 168},
};

TEST(DemoTitle, IsTheWholeFourColourDisplayMemory) {
  std::string file = DemoFolder::Made().Read("ZOBA.TIT");
  std::vector<std::uint8_t> bytes(file.begin(), file.end());
  draw::MemoryImageFile image = draw::DecodeMemoryImage(bytes);
  // 0xB800 is the segment of the colour adapter's display memory, and 16384 bytes are the whole of
  // it; the file adds seven bytes around them.
  EXPECT_EQ(image.segment, 0xB800);
  EXPECT_EQ(image.offset, 0);
  EXPECT_EQ(image.lengthBytes, 16384);
  EXPECT_EQ(bytes.size(), 7U + 16384U);
}

TEST(DemoTitle, LoadsOntoTheScreenAndLeavesTheTitleScreensDrawingsOnBlack) {
  FolderFiles folder(DemoFolder::Made().Path());
  std::ostringstream console;
  platform::Video video(console);
  video.SetGraphicsMode(platform::ScreenMode::Colour4);
  draw::LoadMemoryImage(folder.Files(), "ZOBA.TIT", video);

  int lit = 0;
  for (std::uint8_t pixel : video.Pixels()) lit += pixel != 0;
  // An all-black picture would pass every check below, so something must be lit first.
  EXPECT_GT(lit, 0);
  for (const Area& area : kBareAreas) {
    int litInArea = 0;
    for (int y = area.y1; y <= area.y2; ++y) {
      for (int x = area.x1; x <= area.x2; ++x) litInArea += video.Pixel(x, y) != 0;
    }
    EXPECT_EQ(litInArea, 0) << area.what;
  }
}

}  // namespace
