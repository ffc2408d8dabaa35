/*
 * Checks tile images and room markers by putting them on a screen and comparing the pixels with
 * golden images and with the tile sheet. The tests that take a mode run a whole editor over a game
 * folder, so the images come from the same build that the editor uses. `BuildError` works without
 * an editor: it builds from a single sheet in a temporary folder and hands back the error number,
 * 0 for success. Cells are 16 by 16 pixels, stored row by row, so pixel (x, y) of an image is at
 * 16 * y + x.
 */
#include "draw/tile_set.h"

#include <gtest/gtest.h>

#include "data/room_file.h"
#include "data/room_tables.h"
#include "draw/image_block.h"
#include "draw/memory_image.h"
#include "draw/room_markers.h"
#include "platform/console_font.h"
#include "platform/run_time_error.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/golden_screen.h"
#include "tests/support/run_time_errors.h"

namespace editor_testing {
namespace {

using draw::TileContext;

class TileSetInMode : public ::testing::TestWithParam<ScreenMode> {
 protected:
  // Must stay declared before `run`: members are constructed in the order of their declaration,
  // and `run` is given the folder.
  GameFolder folder;
  EditorRun run{folder, GetParam(), ""};

  // What an image shows when put with PSET on the screen.
  std::vector<std::uint8_t> Shown(std::span<const std::int16_t> words) {
    // PSET replaces what was on the screen, so images can be shown one after another without
    // clearing in between.
    draw::PutImage(run.Session().screen, 0, 0, words, 0, draw::PutAction::Pset);
    return CellPixels(run.Video(), 0, 0);
  }
};

// Codes 9 and 8 show the composed tiles: 1 and 3 in style 1, 2 and 4 in style 0.
TEST_P(TileSetInMode, ComposedTilesAreWhatTheirCodesShow) {
  struct ComposedCode {
    int number;
    data::TileCode code;
    char style;
  };
  for (ComposedCode composed :
       {ComposedCode{1, 9, '1'}, ComposedCode{2, 9, '0'}, ComposedCode{3, 8, '1'}, ComposedCode{4, 8, '0'}}) {
    // A golden image that does not exist compares unequal to the pixels, so its absence fails the
    // test too.
    EXPECT_EQ(Shown(run.Tiles().Composed(composed.number)),
              GoldenTileImage(GetParam(), composed.code, composed.style, TileContext::Paint))
        << "ComposedTile " << composed.number;
  }
}

TEST_P(TileSetInMode, HatchedTilesHaveOppositePhases) {
  const auto& first = run.Tiles().Composed(1);
  std::vector<std::uint8_t> hatched1 = Shown(first);
  std::vector<std::uint8_t> hatched2 = Shown(run.Tiles().Composed(2));
  // The two hatchings keep opposite pixels: at (0, 0) the first is lit and the second dark, and at
  // (1, 0) it is the other way round. The lit pixels also come from different slots, 16 and 13.
  EXPECT_EQ(hatched1[0], SheetPixel(GetParam(), 16, 0, 0));
  EXPECT_EQ(hatched1[1], 0);
  EXPECT_EQ(hatched2[0], 0);
  EXPECT_EQ(hatched2[1], SheetPixel(GetParam(), 13, 1, 0));
}

TEST_P(TileSetInMode, BuildingLeavesTheScreenClearedAndTheBankLoaded) {
  // The constructor's redraw drew over it; build again to see what building leaves.
  draw::TileSet tiles;
  draw::BuildTileSet(run.Session().screen, run.Session().pc.UseDisk(), run.Profile().tileSheetFile,
                     run.Profile().crossColour, tiles);
  // ASSERT ends the test at the first lit pixel, which avoids one failure message for every wrong
  // pixel of the screen.
  for (std::uint8_t pixel : run.Video().Pixels()) ASSERT_EQ(pixel, 0);
  EXPECT_EQ(run.Session().screen.State().penX, 160);
  for (int slot : {0, 16, 33})
    EXPECT_EQ(Shown(draw::WordsOf(tiles, {draw::TileImage::Source::Slot, slot})),
              SlotPixels(GetParam(), slot));
}

// The chart shows whether XOR or PSET put each image, and where nothing was put.
TEST_P(TileSetInMode, EveryCodeShowsItsImageInEachContextAndStyle) {
  // The editor has drawn on this screen already. Without clearing, its pixels would show through
  // where the chart puts nothing.
  run.Session().screen.ClearScreen();
  DrawTileChart(run.Session().screen, run.Tiles());
  EXPECT_EQ(testing_support::CheckGolden(ZZ_TILE_CHART_GOLDEN, TileChartName(GetParam()),
                                         testing_support::PixelsOf(run.Video()), kTileChartArea),
            "");
}

INSTANTIATE_TEST_SUITE_P(BothModes, TileSetInMode,
                         ::testing::Values(ScreenMode::Colour16, ScreenMode::Colour4), ModeName);

TEST(TileSet, InTheFourColourModeTheCrossedTilesDifferOnlyInTheirCross) {
  std::vector<std::uint8_t> third = *GoldenTileImage(ScreenMode::Colour4, 8, '1', TileContext::Paint);
  std::vector<std::uint8_t> fourth = *GoldenTileImage(ScreenMode::Colour4, 8, '0', TileContext::Paint);
  // Where the two images differ, the pixel must be 2 in style 1 and 1 in style 0; a difference in
  // any other pair of colours fails.
  for (std::size_t i = 0; i < third.size(); ++i) {
    if (third[i] != fourth[i]) {
      EXPECT_TRUE(third[i] == 2 && fourth[i] == 1) << "pixel " << i;
    }
  }
  EXPECT_EQ(third[1], 3) << "the outline is colour 3";
}

// The sheet is written under `sheetName`, but the build asks for ZOBA.EGA in every case, which is
// how the lower-case name tests the lookup. An empty `sheet` writes no file at all and so stands
// for a missing one. The mode is set before the build because the sheet is a sixteen-colour one.
int BuildError(const std::string& sheetName, const std::vector<std::uint8_t>& sheet) {
  testing_support::TempDirectory folder;
  if (!sheet.empty()) folder.Write(sheetName, sheet);
  auto disk = platform::MakeDirectoryFileSystem(folder.Path());
  platform::Files files(*disk);
  std::ostringstream console;
  platform::Video video(console);
  draw::Screen screen(video);
  screen.SetGraphicsMode(ScreenMode::Colour16);
  draw::TileSet tiles;
  return testing_support::ErrorNumberOf([&] { draw::BuildTileSet(screen, files, "ZOBA.EGA", 6, tiles); });
}

TEST(TileSet, SheetsThatAreMissingDamagedOrTooLongAreRefused) {
  std::vector<std::uint8_t> fits = TileSheetFile(ScreenMode::Colour16);
  // The first 7 bytes are the file's header. Without them the data can be lengthened and encoded
  // again, so that `tooLong` has a header of its own and is refused for its length: 2 * 2347 + 1 =
  // 4695 bytes.
  std::vector<std::uint8_t> data(fits.begin() + 7, fits.end());
  std::vector<std::uint8_t> unmarked = fits;
  unmarked[0] = 0xFC;
  std::vector<std::uint8_t> tooLong = data;
  tooLong.push_back(0);
  // Keeps the old header but lacks the last byte of the data.
  std::vector<std::uint8_t> cutShort = fits;
  cutShort.pop_back();

  EXPECT_EQ(BuildError("ZOBA.EGA", fits), 0);
  EXPECT_EQ(BuildError("zoba.ega", fits), 0) << "a lower-case name is found";
  EXPECT_EQ(BuildError("", {}), 53);
  EXPECT_EQ(BuildError("ZOBA.EGA", unmarked), 54);
  EXPECT_EQ(BuildError("ZOBA.EGA", draw::EncodeMemoryImage(0, 0, tooLong)), 54)
      << "one byte more than 2347 words";
  EXPECT_EQ(BuildError("ZOBA.EGA", cutShort), 54);
}

class RoomMarkers : public ::testing::TestWithParam<ScreenMode> {
 protected:
  GameFolder folder;
};

TEST_P(RoomMarkers, LieOverTheTilesOfTheirCells) {
  // Cells are (column, row) counted from 1. The first list expects the marker of slot 10, the
  // second that of slot 7.
  struct Case {
    int room;
    std::vector<std::pair<int, int>> firstCells;
    std::vector<std::pair<int, int>> secondCells;
  };
  for (const Case& room : {Case{1, {{8, 2}}, {{1, 2}}}, Case{25, {{2, 11}}, {{16, 6}, {16, 7}}},
                           Case{9, {{14, 1}}, {{9, 12}}}}) {
    EditorRun run(folder, GetParam(), "");
    run.ShowRoom(room.room);
    char style = data::RoomStyle(room.room);
    draw::DrawRoomMarkers(run.Session().screen, run.Tiles(), room.room);
    auto expectMarker = [&](std::pair<int, int> cell, int slot) {
      auto [column, row] = cell;
      // A cell whose code has no image in the grid stays black, so the marker is then ORed with
      // zeros.
      std::vector<std::uint8_t> under(256, 0);
      if (auto image =
              GoldenTileImage(GetParam(), StoredCell(room.room, column, row), style, TileContext::Grid)) {
        under = *image;
      }
      // Cell (8, 2) starts at x = 51 + 16 * 7 = 163 and y = 16.
      EXPECT_EQ(CellPixels(run.Video(), 51 + 16 * (column - 1), 16 * (row - 1)),
                Ored(under, SlotPixels(GetParam(), slot)))
          << "room " << room.room << " cell " << column << "," << row;
    };
    for (auto cell : room.firstCells) expectMarker(cell, 10);
    for (auto cell : room.secondCells) expectMarker(cell, 7);
    // A marker put a second time changes nothing.
    std::vector<std::uint8_t> once(run.Video().Pixels().begin(), run.Video().Pixels().end());
    // ORing the same bits twice gives the same pixels, whereas a marker put with XOR would vanish
    // on the second call.
    draw::DrawRoomMarkers(run.Session().screen, run.Tiles(), room.room);
    EXPECT_TRUE(std::equal(once.begin(), once.end(), run.Video().Pixels().begin()));
  }
}

TEST_P(RoomMarkers, RoomNumbersOutsideTheRoomsDrawNothing) {
  EditorRun run(folder, GetParam(), "");
  // 0 and 26 lie just outside the rooms 1 to 25, and -1 covers a negative number.
  for (int room : {0, 26, -1}) {
    run.Session().screen.ClearScreen();
    draw::DrawRoomMarkers(run.Session().screen, run.Tiles(), room);
    for (std::uint8_t pixel : run.Video().Pixels()) ASSERT_EQ(pixel, 0) << "room " << room;
  }
}

TEST_P(RoomMarkers, RoomEighteenShowsItsCaptionInTheDisplaysFont) {
  EditorRun run(folder, GetParam(), "");
  run.ShowRoom(18);
  draw::DrawRoomMarkers(run.Session().screen, run.Tiles(), 18);
  std::string_view caption = "The Crypt of Zobari!";
  std::uint8_t ink = GetParam() == ScreenMode::Colour4 ? 3 : 15;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // The cast keeps the glyph index from going negative where char is signed.
    const auto& glyph = platform::ConsoleGlyph(static_cast<unsigned char>(caption[i]));
    for (int v = 0; v < 8; ++v) {
      for (int u = 0; u < 8; ++u) {
        // The leftmost pixel is the top bit of the row's byte, hence the shift by 7 for u = 0.
        // Clear bits are expected black, so the text hides the tiles behind it.
        bool set = (glyph[static_cast<std::size_t>(v)] >> (7 - u)) & 1;
        ASSERT_EQ(run.Pixel(104 + 8 * static_cast<int>(i) + u, v), set ? ink : 0) << "character " << i;
      }
    }
  }
  // Row 8 and the columns beside the caption keep the tiles of the grid.
  for (int v = 0; v < 16; ++v) {
    auto image = GoldenTileImage(GetParam(), StoredCell(18, 4, 1), '1', TileContext::Grid);
    // Column 4 starts at x = 51 + 48 = 99, so x 103, the last pixel before the caption, is pixel 4
    // of the cell's row.
    EXPECT_EQ(run.Pixel(103, v), image ? (*image)[static_cast<std::size_t>(16 * v + 4)] : 0);
  }
  EXPECT_EQ(run.Video().CursorRow(), 2) << "the cursor stands at the start of the next line";
  EXPECT_EQ(run.Video().CursorColumn(), 1);
}

INSTANTIATE_TEST_SUITE_P(BothModes, RoomMarkers, ::testing::Values(ScreenMode::Colour16, ScreenMode::Colour4),
                         ModeName);

}  // namespace
}  // namespace editor_testing
