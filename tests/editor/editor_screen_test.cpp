/*
 * Draws rooms with a whole editor run in both screen modes and reads the pixels back from its
 * video. The fixture starts a run on its own game folder; a test then shows a room or redraws the
 * choice frames and compares areas with golden pictures, or picks out single pixels by position.
 * State set between two drawings, such as an edited grid or another chosen tile, shows what the
 * next drawing keeps, erases or covers.
 */
#include "editor/editor_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "data/room_tables.h"
#include "draw/draw_commands.h"
#include "draw/draw_text.h"
#include "editor/palette.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/golden_screen.h"

namespace editor_testing {
namespace {

using draw::TileContext;

struct PaletteCase {
  int x;
  int y;
  data::TileCode code;
};

constexpr std::array<PaletteCase, 12> kPaletteCells{{
    {9, 19, 1},
    {9, 36, 8},
    {9, 53, 9},
    {9, 70, 3},
    {9, 87, 2},
    {9, 104, 0},
    {26, 19, 5},
    {26, 36, 6},
    {26, 53, 10},
    {26, 70, 4},
    {26, 87, 7},
    {26, 104, 11},
}};

class EditorScreen : public ::testing::TestWithParam<ScreenMode> {
 protected:
  ScreenMode Mode() const { return GetParam(); }

  GameFolder folder;
  // Declared after folder because members are built in order and the run needs the folder; it is
  // also destroyed first.
  EditorRun run{folder, GetParam(), ""};
};

// The sidebar: its frame, texts and logo, and the palette inside it.
constexpr testing_support::ScreenArea kSidebar{0, 0, 51, 200};

std::string SidebarName(ScreenMode mode, int room) {
  return "sidebar-room" + std::to_string(room) + (mode == ScreenMode::Colour4 ? "-colour4" : "-colour16");
}

TEST_P(EditorScreen, TheSidebarShowsItsTextsAndLogoWhereTheTableSays) {
  for (int room : {1, 9, 25}) {
    run.ShowRoom(room);
    EXPECT_EQ(testing_support::CheckGolden(ZZ_GOLDEN, SidebarName(Mode(), room),
                                           testing_support::PixelsOf(run.Video()), kSidebar),
              "");
  }
}

TEST_P(EditorScreen, RoomNumbersAndGemCountsShowTheirDigits) {
  std::uint8_t label = run.Profile().labelColour;
  std::uint8_t highlight = run.Profile().highlightColour;
  run.ShowRoom(9);
  for (int x = 30; x <= 33; ++x) EXPECT_EQ(run.Pixel(x, 9), 0) << "the leading blank, right of the m of room";
  EXPECT_EQ(run.Pixel(34, 9), label) << "the digit 9 starts at x = 34";
  EXPECT_EQ(run.Pixel(38, 13), label);
  // A second digit would start here, six pixels after the first, so this column is empty for room
  // 9 and lit for room 25.
  EXPECT_EQ(run.Pixel(40, 9), 0);
  run.ShowRoom(25);
  EXPECT_EQ(run.Pixel(34, 12), label) << "the 2";
  EXPECT_EQ(run.Pixel(40, 9), label) << "the 5, drawn like the letter s";
  run.ShowRoom(17);
  // "00": the zero's diagonal crosses (37, 124) and (43, 124).
  EXPECT_EQ(run.Pixel(37, 124), highlight);
  EXPECT_EQ(run.Pixel(43, 124), highlight);
  run.ShowRoom(7);
  EXPECT_EQ(run.Pixel(37, 124), highlight) << "the leading zero of 04";
  EXPECT_EQ(run.Pixel(41, 124), highlight) << "the 4's middle stroke";
  EXPECT_EQ(run.Pixel(41, 126), 0);
}

TEST_P(EditorScreen, TheLogoIsTwoPixelsThickAndLeavesTheScaleNormal) {
  // Nothing is shown first: starting the run has already drawn the sidebar.
  for (int x = 2; x <= 11; ++x) {
    EXPECT_EQ(run.Pixel(x, 155), 1) << "the top of z";
    EXPECT_EQ(run.Pixel(x, 156), 1);
    EXPECT_EQ(run.Pixel(x, 154), 0);
    EXPECT_EQ(run.Pixel(x, 166), 1) << "the top of e";
  }
  EXPECT_EQ(run.Pixel(1, 160), 0) << "inside the sidebar frame";
  // The scale is part of the screen's state and outlasts a drawing, so one left over from the logo
  // would carry into later commands.
  EXPECT_EQ(run.Session().screen.State().commandScale, 4);
}

TEST_P(EditorScreen, ThePaletteShowsTheImagesOfTheRoomsStyle) {
  for (int room : {1, 6}) {
    run.ShowRoom(room);
    char style = data::RoomStyle(room);
    for (const PaletteCase& cell : kPaletteCells) {
      EXPECT_EQ(CellPixels(run.Video(), cell.x, cell.y),
                *GoldenTileImage(Mode(), cell.code, style, TileContext::Palette))
          << "room " << room << " code " << cell.code;
    }
    // The seven horizontal lines above, between and below the six rows of cells. They stay black
    // because showing a room does not draw the choice frames.
    for (int x = 8; x <= 42; ++x) {
      for (int y : {18, 35, 52, 69, 86, 103, 120}) EXPECT_EQ(run.Pixel(x, y), 0) << "no frames yet";
    }
  }
}

TEST_P(EditorScreen, TheGridIsReadFromTheRoomFileUnlessChangesMustSurvive) {
  // Compares all 192 cells with the screen. Cell (1, 1) starts at (51, 0), right of the sidebar,
  // and cell (16, 12) at (291, 176). A code without an image must leave its 256 pixels black.
  auto expectRoom = [&](int room, const data::RoomGrid& shown) {
    for (int row = 1; row <= 12; ++row) {
      for (int column = 1; column <= 16; ++column) {
        std::vector<std::uint8_t> empty(256, 0);
        auto image = GoldenTileImage(Mode(), shown.At(column, row), data::RoomStyle(room), TileContext::Grid);
        // A failed assertion leaves only this lambda, so the remaining rooms are still checked.
        ASSERT_EQ(CellPixels(run.Video(), 51 + 16 * (column - 1), 16 * (row - 1)), image ? *image : empty)
            << "room " << room << " cell " << column << "," << row << " code " << shown.At(column, row);
      }
    }
  };
  for (int room : {1, 6, 25}) {
    run.ShowRoom(room);
    data::RoomGrid stored = StoredRoom(room);
    EXPECT_EQ(run.State().roomGrid.Cells(), stored.Cells()) << "codes without an image are kept too";
    expectRoom(room, stored);
  }

  data::RoomGrid& grid = run.State().roomGrid;
  grid.At(1, 1) = 9;
  grid.At(16, 12) = 0;
  // A copy, because grid refers to the live buffer that the next ShowRoom may fill again.
  data::RoomGrid changed = grid;
  // With the flag set, ShowRoom draws the buffer as it stands, which is still room 25 with two
  // changed cells. Once it is cleared, the same call reads the file again and the changes are
  // gone.
  run.State().keepBufferFlag = true;
  run.ShowRoom(25);
  EXPECT_EQ(grid.Cells(), changed.Cells());
  expectRoom(25, changed);
  run.State().keepBufferFlag = false;
  run.ShowRoom(25);
  EXPECT_EQ(grid.At(1, 1), StoredCell(25, 1, 1));
}

// The colours of a choice frame's outline around the cell at (x, y), or nothing when
// its pixels differ.
std::optional<std::uint8_t> FrameColour(const platform::Video& video, int x, int y) {
  // The corner is the reference for the whole ring, one pixel outside the 16 by 16 cell. For the
  // cell at (9, 19) the ring runs from x = 8 to 25 and y = 18 to 35. An erased frame is a uniform
  // ring too and gives 0, not nothing.
  std::uint8_t colour = video.Pixel(x - 1, y - 1);
  for (int i = -1; i <= 16; ++i) {
    for (auto [px, py] : {std::pair{x + i, y - 1}, {x + i, y + 16}, {x - 1, y + i}, {x + 16, y + i}}) {
      if (video.Pixel(px, py) != colour) return std::nullopt;
    }
  }
  return colour;
}

TEST_P(EditorScreen, ChoiceFramesMarkEachButtonsTile) {
  std::uint8_t left = run.Profile().leftFrameColour;
  std::uint8_t right = run.Profile().rightFrameColour;
  editor::EditorState& state = run.State();
  editor::RedrawChoiceFrames(run.Session());
  EXPECT_EQ(FrameColour(run.Video(), 9, 19), left) << "the left button starts on code 1";
  EXPECT_EQ(FrameColour(run.Video(), 9, 104), right) << "the right button starts on code 0";

  // Codes 5 and 1 are neighbours in the top row, so their frames share the line x = 25.
  state.Choice(1).tile = 5;
  state.Choice(2).tile = 1;
  editor::RedrawChoiceFrames(run.Session());
  EXPECT_EQ(FrameColour(run.Video(), 9, 104), 0) << "the old frame is erased";
  EXPECT_EQ(FrameColour(run.Video(), 26, 19), left);
  for (int y = 18; y <= 35; ++y)
    EXPECT_EQ(run.Pixel(25, y), left) << "the left button's frame covers the shared edge";
  // The right button's ring now has two colours and FrameColour would give nothing for it, so its
  // outer corners are checked instead.
  EXPECT_EQ(run.Pixel(8, 18), right);
  EXPECT_EQ(run.Pixel(8, 35), right);

  state.Choice(1).tile = 11;
  state.Choice(2).tile = 11;
  editor::RedrawChoiceFrames(run.Session());
  // Of all frame positions only the outline around code 11's cell at (26, 104) shows.
  for (int y = 18; y <= 120; ++y) {
    for (int x = 8; x <= 42; ++x) {
      // Frame lines lie at x = 8, 25 and 42 and at y = 18, 35 and so on to 120; the tile pixels
      // between them are skipped.
      bool onFramePositions = (y - 18) % 17 == 0 || (x - 8) % 17 == 0;
      if (!onFramePositions) continue;
      bool around11 = x >= 25 && y >= 103 && (x == 25 || x == 42 || y == 103 || y == 120);
      EXPECT_EQ(run.Pixel(x, y), around11 ? left : 0) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, EditorScreen,
                         ::testing::Values(ScreenMode::Colour16, ScreenMode::Colour4), ModeName);

}  // namespace
}  // namespace editor_testing
