/*
 * Loads each demo tile sheet as the editor does and compares the result with the art it was made
 * from. BuildTileSet fills the image bank from the file, ParseTileArt reads the source text, and
 * the slot number joins the two. Every used slot is then drawn on a screen in memory and compared
 * pixel by pixel, once for each display mode.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "draw/image_block.h"
#include "draw/screen.h"
#include "draw/tile_set.h"
#include "tests/tools/zoba/demo/demo_folder_fixture.h"
#include "tools/zoba/demo/demo_sources.h"
#include "tools/zoba/demo/demo_tile_art.h"
#include "tools/zoba/demo/sheet_slots.h"

namespace {

using demo_testing::DemoFolder;
using demo_testing::FolderFiles;
using platform::ScreenMode;

struct SheetCase {
  const char* file;
  ScreenMode mode;
  // The art is compiled in elsewhere and known only once the program runs.
  const std::string_view* art;
  int crossColour;
  // The first word of an image block. A row of 16 pixels takes 16 bits in each plane in the
  // sixteen-colour mode, and 32 in the four-colour mode, where a pixel has two bits in a single
  // plane.
  int bitsPerPlaneRow;
};

const SheetCase kSheets[] = {
    {"ZOBA.EGA", ScreenMode::Colour16, &zoba::kTilesEgaSource, 6, 16},
    {"ZOBA.CGA", ScreenMode::Colour4, &zoba::kTilesCgaSource, 2, 32},
};

class DemoSheet : public testing::TestWithParam<SheetCase> {};

// The editor loads each sheet into its image bank and builds its composed tiles from it;
// every slot it draws from holds a 16x16 block of the mode that shows the tile's art.
TEST_P(DemoSheet, LoadsIntoTheImageBankWithTheArtInEveryUsedSlot) {
  const SheetCase& sheet = GetParam();
  std::string file = DemoFolder::Made().Read(sheet.file);
  // Seven bytes of the file frame the image data and do not go into the bank; the bank is measured
  // in words of two bytes.
  EXPECT_LE(file.size() - 7, 2 * draw::kImageBankWords);

  FolderFiles folder(DemoFolder::Made().Path());
  std::ostringstream console;
  platform::Video video(console);
  draw::Screen screen(video);
  screen.SetGraphicsMode(sheet.mode);
  draw::TileSet tiles;
  draw::BuildTileSet(screen, folder.Files(), sheet.file, sheet.crossColour, tiles);

  std::vector<zoba::TileArt> art = zoba::ParseTileArt("art", *sheet.art, sheet.mode);
  for (const zoba::UsedSlot& used : zoba::kUsedSlots) {
    SCOPED_TRACE("slot " + std::to_string(used.slot));
    std::size_t first = zoba::SlotFirstWord(used.slot);
    EXPECT_EQ(tiles.bank[first], sheet.bitsPerPlaneRow);
    EXPECT_EQ(tiles.bank[first + 1], 16);
    auto tile =
        std::find_if(art.begin(), art.end(), [&](const zoba::TileArt& t) { return t.slot == used.slot; });
    // This has to stop the test, because the loop below reads through the iterator.
    ASSERT_NE(tile, art.end());
    // Pset replaces what is on the screen, so each tile can be drawn in the same corner without
    // clearing the one before.
    draw::PutImage(screen, 0, 0, tiles.bank, first, draw::PutAction::Pset);
    // Counting the differences gives one failure for a wrong tile instead of up to 256.
    int differing = 0;
    for (int y = 0; y < zoba::kTilePx; ++y) {
      for (int x = 0; x < zoba::kTilePx; ++x) differing += video.Pixel(x, y) != tile->pixels[y][x];
    }
    EXPECT_EQ(differing, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, DemoSheet, testing::ValuesIn(kSheets),
                         [](const testing::TestParamInfo<SheetCase>& param) {
                           return param.param.mode == ScreenMode::Colour16 ? std::string("Ega")
                                                                           : std::string("Cga");
                         });

}  // namespace
