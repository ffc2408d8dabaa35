/*
 * Checks what the editor's loop does with keys, menu clicks, palette clicks and painting, in both
 * graphics modes. A test scripts the input with `Start`, may then change the state, the screen or
 * the room file, and calls `Loop()` to play the script. Many tests run through a table of cases,
 * with a new editor for each case. The tables place clicks on both sides of an area's edges, so
 * they also record the exact bounds of the menu, the palette and the grid. The expected pixels
 * come from `RoomScreen`, golden tile images or slots of the sheet.
 */
#include "editor/editor_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/room_file.h"
#include "data/room_tables.h"
#include "editor/editor_screen.h"
#include "platform/console_font.h"
#include "tests/support/editor_fixture.h"

namespace editor_testing {
namespace {

using editor::Exit;

// The cell whose top-left corner is at (x, y).
int CellX(int column) { return 51 + 16 * (column - 1); }
// Row 12, the last, starts at y 176 and ends at 191.
int CellY(int row) { return 16 * (row - 1); }

// Script lines that press and release buttons ("left", "right", "middle", or "both").
std::string Buttons(const std::string& verb, const std::string& buttons) {
  // No wait stands between the two lines, so the loop sees both buttons change in the same
  // refresh.
  if (buttons == "both") return verb + " left\n" + verb + " right\n";
  return verb + " " + buttons + "\n";
}

// The button stays down for one refresh, which gives the loop a pass in which to see it.
std::string ClickAt(int x, int y, const std::string& buttons) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\n" + Buttons("press", buttons) +
         "wait 1\n" + Buttons("release", buttons);
}

class EditorLoop : public ::testing::TestWithParam<ScreenMode> {
 protected:
  ScreenMode Mode() const { return GetParam(); }

  // Destroys the run of an earlier call, so references to it must not be used afterwards. The room
  // file is left as it is; a test that changes it writes it back itself.
  EditorRun& Start(const std::string& script) {
    run_ = std::make_unique<EditorRun>(folder, Mode(), script);
    return *run_;
  }

  // True when the shot shows the save confirmation's box and first text.
  bool ShowsConfirmation(const testing_support::Shot& shot) const {
    std::uint8_t white = Mode() == ScreenMode::Colour4 ? 3 : 15;
    // Three pixels are enough to tell the box from the room: two opposite corners are black, and
    // one pixel of the text is white.
    return shot.Pixel(130, 109) == 0 && shot.Pixel(219, 139) == 0 && shot.Pixel(134, 113) == white;
  }

  GameFolder folder;
  std::unique_ptr<EditorRun> run_;
};

// What a key typed in room 1 must do: the exit it gives, if it gives one, the room shown
// afterwards, and whether the room is saved.
struct KeyCase {
  const char* key;
  std::optional<Exit> exit;
  int room;
  bool saves;
};

TEST_P(EditorLoop, KeysActByTheirTable) {
  for (const KeyCase& test :
       {KeyCase{"right", {}, 2, false}, KeyCase{"down", {}, 2, false}, KeyCase{"left", {}, 25, false},
        KeyCase{"up", {}, 25, false}, KeyCase{"s", {}, 1, true}, KeyCase{"S", {}, 1, true},
        KeyCase{"q", Exit::Quit, 1, false}, KeyCase{"Q", Exit::Quit, 1, false},
        KeyCase{"esc", Exit::Quit, 1, false}, KeyCase{"h", Exit::Help, 1, false},
        KeyCase{"H", Exit::Help, 1, false}, KeyCase{"x", {}, 1, false}, KeyCase{"enter", {}, 1, false},
        KeyCase{"f1", {}, 1, false}, KeyCase{"pgdn", {}, 1, false}}) {
    SCOPED_TRACE(test.key);
    folder.Directory().Write("ZOBA.ROO", RoomFileBytes());
    EditorRun& run =
        Start("wait 2\nkey " + std::string(test.key) + "\nwait 2\nshot after\nkey space\nwait 4\n");
    // A room file changed behind the editor's back shows whether the save wrote room 1.
    std::string changed = RoomFileBytes();
    // Clears the 192 cells of room 1, two bytes each. The editor has already read the room, so a
    // save puts the old cells back, and without a save the zeros stay.
    for (std::size_t i = 0; i < 384; ++i) changed[static_cast<std::size_t>(data::RoomCellsOffset(1)) + i] = 0;
    folder.Directory().Write("ZOBA.ROO", changed);

    EXPECT_EQ(run.Loop(), test.exit);
    EXPECT_EQ(run.State().currentRoom, test.room);
    // After an exit the rest of the script is not played, so there is no shot to look at.
    if (test.exit) continue;
    EXPECT_EQ(ShowsConfirmation(run.Shot("after")), test.saves);
    EXPECT_EQ(folder.RoomFile(), test.saves ? RoomFileBytes() : changed)
        << "an unchanged room is written anyway";
    // `RoomScreen` reads the folder, so the original rooms must be back before the comparison. The
    // editor still shows the cells it loaded earlier.
    folder.Directory().Write("ZOBA.ROO", RoomFileBytes());
    EXPECT_EQ(FirstDifference(run.Pixels(), RoomScreen(folder, Mode(), test.room)), "");
  }
}

TEST_P(EditorLoop, RoomsWrapFromOneToTwentyFiveAndBack) {
  // The path is room 1, 25, 1 and 2, with a shot after each of the first two moves.
  EditorRun& run =
      Start("wait 2\nkey left\nwait 2\nshot left\nkey right\nwait 2\nshot right\nkey right\nwait 2\n");
  EXPECT_FALSE(run.Loop());
  EXPECT_EQ(FirstDifference(run.Shot("left").pixels, RoomScreen(folder, Mode(), 25)), "");
  EXPECT_EQ(FirstDifference(run.Shot("right").pixels, RoomScreen(folder, Mode(), 1)), "");
  EXPECT_EQ(run.State().currentRoom, 2);
}

TEST_P(EditorLoop, ArrowKeysTypedAheadMoveOneRoom) {
  // The four keys arrive within one refresh, and the first decides. Obeying them in turn would end
  // in room 3, and obeying the last one in room 25.
  EditorRun& typedAhead = Start("wait 2\nkey right\nkey right\nkey down\nkey up\nwait 3\n");
  typedAhead.Loop();
  EXPECT_EQ(typedAhead.State().currentRoom, 2);
  // One refresh between the keys is enough for both to count.
  EditorRun& apart = Start("wait 2\nkey right\nwait 1\nkey right\nwait 3\n");
  apart.Loop();
  EXPECT_EQ(apart.State().currentRoom, 3);
}

struct MenuCase {
  int x;
  int y;
  const char* buttons;
  std::optional<Exit> exit;
  bool saves;
};

TEST_P(EditorLoop, MenuRowsReactToAnyButtonsWithinTheirBounds) {
  // The rows share x 14 to 36. Save takes y 130 to 134, quit 137 to 141 and help 144 to 148; the
  // points one pixel outside must do nothing.
  for (const MenuCase& test :
       {MenuCase{14, 130, "left", {}, true}, MenuCase{36, 134, "right", {}, true},
        MenuCase{25, 132, "both", {}, true}, MenuCase{13, 130, "left", {}, false},
        MenuCase{37, 134, "left", {}, false}, MenuCase{14, 129, "left", {}, false},
        MenuCase{14, 135, "left", {}, false}, MenuCase{14, 137, "left", Exit::Quit, false},
        MenuCase{36, 141, "middle", Exit::Quit, false}, MenuCase{20, 142, "left", {}, false},
        MenuCase{14, 144, "left", Exit::Help, false}, MenuCase{36, 148, "right", Exit::Help, false},
        MenuCase{20, 149, "left", {}, false}}) {
    SCOPED_TRACE(std::to_string(test.x) + "," + std::to_string(test.y) + " " + test.buttons);
    EditorRun& run =
        Start("wait 2\n" + ClickAt(test.x, test.y, test.buttons) + "wait 2\nshot after\nkey space\nwait 4\n");
    EXPECT_EQ(run.Loop(), test.exit);
    // A run that quits or goes to the help ends before the shot is taken.
    if (!test.exit) {
      EXPECT_EQ(ShowsConfirmation(run.Shot("after")), test.saves);
    }
  }
}

// `left` and `right` are the tiles that the two buttons hold after the click. They start as 1 and
// 0, so a case with these values chose nothing new.
struct PaletteCase {
  const char* buttons;
  int x;
  int y;
  data::TileCode left;
  data::TileCode right;
  bool framesRedrawn;
};

TEST_P(EditorLoop, PaletteRowsChooseTheButtonsTileAndTheGapsNothing) {
  // The palette has two columns, x 9 to 25 with tiles 1, 8, 9, 3, 2 and 0, and x 26 to 42 with 5,
  // 6, 10, 4, 7 and 11. A single left or right click within these columns redraws the frames even
  // where it falls in a gap, such as y 52, or above or below the rows. Outside the columns, or
  // with both buttons or the middle one, nothing happens. Tile 0 is tried with the left button,
  // because the right one holds it from the start.
  constexpr PaletteCase kCases[] = {
      {"right", 9, 19, 1, 1, true},    {"right", 25, 35, 1, 1, true},  {"right", 9, 36, 1, 8, true},
      {"right", 25, 51, 1, 8, true},   {"right", 9, 52, 1, 0, true},   {"right", 9, 53, 1, 9, true},
      {"right", 9, 68, 1, 9, true},    {"right", 9, 69, 1, 0, true},   {"right", 25, 70, 1, 3, true},
      {"right", 9, 85, 1, 3, true},    {"right", 9, 86, 1, 0, true},   {"right", 9, 87, 1, 2, true},
      {"right", 9, 102, 1, 2, true},   {"right", 9, 103, 1, 0, true},  {"left", 9, 104, 0, 0, true},
      {"left", 25, 119, 0, 0, true},   {"left", 9, 120, 1, 0, true},   {"left", 9, 18, 1, 0, true},
      {"left", 9, 0, 1, 0, true},      {"left", 25, 199, 1, 0, true},  {"left", 26, 19, 5, 0, true},
      {"left", 42, 35, 5, 0, true},    {"left", 26, 36, 6, 0, true},   {"left", 26, 53, 10, 0, true},
      {"left", 42, 68, 10, 0, true},   {"left", 26, 70, 4, 0, true},   {"left", 26, 87, 7, 0, true},
      {"left", 26, 104, 11, 0, true},  {"left", 42, 119, 11, 0, true}, {"left", 42, 120, 1, 0, true},
      {"left", 8, 50, 1, 0, false},    {"left", 43, 50, 1, 0, false},  {"both", 9, 36, 1, 0, false},
      {"middle", 26, 19, 1, 0, false},
  };
  for (const PaletteCase& test : kCases) {
    SCOPED_TRACE(std::string(test.buttons) + " " + std::to_string(test.x) + "," + std::to_string(test.y));
    EditorRun& run = Start("wait 2\n" + ClickAt(test.x, test.y, test.buttons) + "wait 3\n");
    // Cleared so that a redraw of the frames comes from the click and not from a request left by
    // the start.
    run.State().choiceFramesFlag = false;
    // A stray pixel on a frame position, in a colour no frame has, is gone once the frames are redrawn.
    constexpr int kStrayColour = 2;
    run.Session().screen.PlotPoint(8, 60, kStrayColour);
    run.Loop();
    EXPECT_EQ(run.State().Choice(1).tile, test.left);
    EXPECT_EQ(run.State().Choice(2).tile, test.right);
    EXPECT_EQ(run.Pixel(8, 60) != kStrayColour, test.framesRedrawn);
    EXPECT_FALSE(run.State().dirtyFlag);
  }
}

struct PaintCase {
  const char* buttons;
  int x;
  int y;
  int column;  // 0: nothing is painted
  int row;
};

TEST_P(EditorLoop, TheGridIsPaintedWhereThePointerIsWithTheButtonsTile) {
  // The grid covers x 51 to 306 and y 0 to 191. The corner (306, 191) gives column 1 + 255 / 16 =
  // 16 and row 1 + 191 / 16 = 12, while (66, 15) and (67, 16) lie on either side of a cell's edge.
  constexpr PaintCase kCases[] = {
      {"left", 51, 0, 1, 1},    {"left", 50, 100, 0, 0},  {"right", 306, 191, 16, 12},
      {"left", 307, 100, 0, 0}, {"left", 100, 192, 0, 0}, {"right", 66, 15, 1, 1},
      {"left", 67, 16, 2, 2},   {"both", 100, 100, 0, 0}, {"middle", 100, 100, 0, 0},
  };
  for (const PaintCase& test : kCases) {
    SCOPED_TRACE(std::string(test.buttons) + " " + std::to_string(test.x) + "," + std::to_string(test.y));
    EditorRun& run = Start("wait 2\n" + ClickAt(test.x, test.y, test.buttons) + "wait 3\n");
    run.Loop();
    data::RoomGrid stored = StoredRoom(1);
    if (test.column == 0) {
      EXPECT_EQ(run.State().roomGrid.Cells(), stored.Cells());
      EXPECT_FALSE(run.State().dirtyFlag);
      EXPECT_EQ(FirstDifference(run.Pixels(), RoomScreen(folder, Mode(), 1)), "");
      continue;
    }
    int button = std::string(test.buttons) == "left" ? 1 : 2;
    data::TileCode code = run.State().Choice(button).tile;
    // The expected grid is the stored room with this one cell replaced, so the comparison also
    // catches a change to another cell.
    stored.At(test.column, test.row) = code;
    EXPECT_EQ(run.State().roomGrid.Cells(), stored.Cells());
    EXPECT_TRUE(run.State().dirtyFlag) << "also when the cell held the code already";
    EXPECT_EQ(CellPixels(run.Video(), CellX(test.column), CellY(test.row)),
              *GoldenTileImage(Mode(), code, '0', draw::TileContext::Paint));
  }
}

TEST_P(EditorLoop, AHeldButtonPaintsTheCellUnderThePointerOnEachPass) {
  EditorRun& run = Start(
      "wait 2\nmove 60 8\npress right\nwait 1\nmove 80 8\nwait 1\nmove 100 8\nwait 1\nrelease right\nwait "
      "2\n");
  run.Loop();
  // The passes see x 60, 80 and 100, which are columns 1, 2 and 4. Column 3 covers x 83 to 98,
  // where the pointer was on no pass, so it is not filled in. The right button paints code 0.
  EXPECT_EQ(run.State().roomGrid.At(1, 1), 0);
  EXPECT_EQ(run.State().roomGrid.At(2, 1), 0);
  EXPECT_EQ(run.State().roomGrid.At(3, 1), StoredCell(1, 3, 1)) << "skipped between two passes";
  EXPECT_EQ(run.State().roomGrid.At(4, 1), 0);
}

TEST_P(EditorLoop, PaintedCodeZeroCoversTheCellButAFullRedrawDrawsNothingThere) {
  EditorRun& run = Start("wait 2\n" + ClickAt(60, 40, "right") + "wait 2\n");
  run.Loop();
  // Were the stored code 0 already, the black cell at the end would not show that the painted code
  // was used.
  ASSERT_NE(StoredCell(1, 1, 3), 0);
  EXPECT_EQ(CellPixels(run.Video(), CellX(1), CellY(3)), SlotPixels(Mode(), 9));
  // Makes the redraw use the edited grid instead of the room as stored, so the painted 0 is what
  // it draws.
  run.State().keepBufferFlag = true;
  editor::FullRedraw(run.Session());
  EXPECT_EQ(CellPixels(run.Video(), CellX(1), CellY(3)), std::vector<std::uint8_t>(256, 0));
}

TEST_P(EditorLoop, ACodeWithoutAPaintImageIsStoredButLeavesTheOldTileShown) {
  EditorRun& run = Start("wait 2\n" + ClickAt(60, 40, "left") + "wait 2\n");
  // No palette row offers code 12, so it is put straight into the left button's choice before the
  // loop starts.
  run.State().Choice(1).tile = 12;
  run.Loop();
  EXPECT_EQ(run.State().roomGrid.At(1, 3), 12);
  EXPECT_TRUE(run.State().dirtyFlag);
  std::vector<std::uint8_t> before = RoomScreen(folder, Mode(), 1);
  std::vector<std::uint8_t> after = run.Pixels();
  // The grid looks as before; only the sidebar lost the left button's frame.
  for (int y = 0; y < 192; ++y) {
    for (int x = 51; x <= 306; ++x) {
      ASSERT_EQ(after[static_cast<std::size_t>(320 * y + x)], before[static_cast<std::size_t>(320 * y + x)])
          << x << "," << y;
    }
  }
}

TEST_P(EditorLoop, MarkersAreORedAgainOverAPaintedCell) {
  // Room 1's first marker stands on (8, 2).
  EditorRun& run = Start("wait 2\n" + ClickAt(CellX(8) + 3, CellY(2) + 3, "right") + "wait 2\n");
  run.Loop();
  // The right button paints code 0, which shows slot 9, and the room's marker from slot 10 is then
  // ORed over it. Without that second step the paint would have wiped out the marker.
  EXPECT_EQ(CellPixels(run.Video(), CellX(8), CellY(2)), Ored(SlotPixels(Mode(), 9), SlotPixels(Mode(), 10)));
}

TEST_P(EditorLoop, RoomEighteensCaptionIsPrintedAgainOverAPaintedCell) {
  // The click at (123, 12) lands in column 5 of row 1, a cell that the caption crosses. It lies
  // below the text, but the whole cell is painted, including the rows under the caption.
  EditorRun& run = Start("wait 2\n" + ClickAt(CellX(5) + 8, 12, "right") + "wait 2\n");
  // The room is changed before the loop runs, so the scripted click falls on room 18.
  run.ShowRoom(18);
  run.Loop();
  std::vector<std::uint8_t> unpainted = RoomScreen(folder, Mode(), 18);
  std::vector<std::uint8_t> slot9 = SlotPixels(Mode(), 9);
  for (int v = 0; v < 16; ++v) {
    for (int u = 0; u < 16; ++u) {
      std::size_t at = static_cast<std::size_t>(320 * v + CellX(5) + u);
      // The caption fills the top 8 rows, which must look as if nothing had been painted. The
      // lower 8 show slot 9, the image for the right button's code 0.
      std::uint8_t expected = v < 8 ? unpainted[at] : slot9[static_cast<std::size_t>(16 * v + u)];
      ASSERT_EQ(run.Pixel(CellX(5) + u, v), expected) << u << "," << v;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, EditorLoop, ::testing::Values(ScreenMode::Colour16, ScreenMode::Colour4),
                         ModeName);

}  // namespace
}  // namespace editor_testing
