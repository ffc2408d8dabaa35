/*
 * Has the icon command write PNGs of several sizes and compares them, pixel by pixel, with its own
 * 16-pixel icon. Icon runs the command and reads the file back as colour numbers, so colours are
 * compared by number.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"
#include "tests/tools/zoba/rooms/png_reader.h"

namespace {

using testing_support::IndexedPicture;

IndexedPicture Icon(const testing_support::TempDirectory& out, int sizePx) {
  std::string path = out.PathOf("icon-" + std::to_string(sizePx) + ".png");
  testing_support::CommandResult result =
      testing_support::RunZoba("icon --size " + std::to_string(sizePx) + " -o " + path);
  // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  return testing_support::ReadIndexedPng(path);
}

// The gem at 16 pixels, where each of its pixels is one.
TEST(IconCommand, EverySizeShowsTheGemInWholeSquaresCentredOnAClearMargin) {
  testing_support::TempDirectory out;
  IndexedPicture gem = Icon(out, 16);
  // Size, the side of one gem pixel, the clear margin.
  for (auto [sizePx, squarePx, marginPx] : {std::tuple{24, 1, 4}, {32, 2, 0}, {48, 3, 0}, {56, 3, 4}}) {
    IndexedPicture icon = Icon(out, sizePx);
    ASSERT_EQ(icon.widthPx, sizePx);
    ASSERT_EQ(icon.heightPx, sizePx);
    for (int y = 0; y < sizePx; ++y) {
      for (int x = 0; x < sizePx; ++x) {
        int gemX = (x - marginPx) / squarePx;
        int gemY = (y - marginPx) / squarePx;
        // Division rounds toward zero, so x 3 with margin 4 gives (3 - 4) / 3 = 0, a seeming gem
        // pixel. The test against the margin keeps it out.
        bool onGem = x >= marginPx && y >= marginPx && gemX < 16 && gemY < 16;
        ASSERT_EQ(icon.At(x, y), onGem ? gem.At(gemX, gemY) : 0) << sizePx << " at " << x << "," << y;
      }
    }
  }
}

TEST(IconCommand, ASizeOutsideSixteenTo1024IsRefused) {
  testing_support::TempDirectory out;
  // 15 and 1025 lie just outside the limits.
  for (const char* size : {"15", "1025", "0"}) {
    testing_support::CommandResult result =
        testing_support::RunZoba(std::string("icon --size ") + size + " -o " + out.PathOf("icon.png"));
    EXPECT_EQ(result.exitStatus, 2) << size;
    EXPECT_NE(result.err.find("zoba icon: --size"), std::string::npos) << result.err;
    EXPECT_FALSE(out.Exists("icon.png"));
  }
}

}  // namespace
