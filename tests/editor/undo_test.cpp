// Ctrl+Z takes back the last stroke of the room on the screen and Ctrl+Y puts it back;
// the history ends with the room, survives a save, and knows where the file stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/undo_history.h"
#include "tests/support/editor_fixture.h"

namespace editor_testing {
namespace {

int CellCentreX(int column) { return 51 + 16 * (column - 1) + 8; }
int CellCentreY(int row) { return 16 * (row - 1) + 8; }

// One press of the left button dragged over row 1 from column 1 to 16, then down to
// the marker cell (1, 2); released.
std::string StrokeOverRowOneAndAMarker() {
  std::string script = "move " + std::to_string(CellCentreX(1)) + " 8\npress left\nwait 1\n";
  for (int column = 2; column <= 16; ++column)
    script += "move " + std::to_string(CellCentreX(column)) + " 8\nwait 1\n";
  script += "move " + std::to_string(CellCentreX(1)) + " " + std::to_string(CellCentreY(2)) + "\nwait 1\n";
  return script + "release left\nwait 1\n";
}

std::string PaintCell(int column, int row) {
  return "move " + std::to_string(CellCentreX(column)) + " " + std::to_string(CellCentreY(row)) +
         "\npress left\nwait 1\nrelease left\nwait 1\n";
}

std::vector<std::uint8_t> Xored(std::vector<std::uint8_t> under, const std::vector<std::uint8_t>& over) {
  for (std::size_t i = 0; i < under.size(); ++i) under[i] = static_cast<std::uint8_t>(under[i] ^ over[i]);
  return under;
}

// A cell as painting its code draws it; a code that cannot be painted as the full
// redraw shows it, on a cell covered as painting code 0 covers it.
std::vector<std::uint8_t> AsPainted(ScreenMode mode, data::TileCode code) {
  if (auto painted = GoldenTileImage(mode, code, '0', draw::TileContext::Paint)) return *painted;
  std::vector<std::uint8_t> covered = *GoldenTileImage(mode, 0, '0', draw::TileContext::Paint);
  auto grid = GoldenTileImage(mode, code, '0', draw::TileContext::Grid);
  return grid ? Xored(covered, *grid) : covered;
}

class Undo : public ::testing::TestWithParam<ScreenMode> {
 protected:
  EditorRun& Start(const std::string& script) {
    // Input at the very first refresh would come before the driver's reset.
    run_ = std::make_unique<EditorRun>(folder_, GetParam(), "wait 1\n" + script);
    run_->Loop();
    return *run_;
  }

  GameFolder folder_;
  std::unique_ptr<EditorRun> run_;
};

TEST_P(Undo, TakesBackAStrokeAsPaintingDrawsWithTheMarkersOnTopAndPutsItBack) {
  EditorRun& run = Start(StrokeOverRowOneAndAMarker() +
                         "wait 2\nshot painted\nkey ctrl+z\nwait 2\nshot undone\n"
                         "key ctrl+y\nwait 2\nshot redone\nmove 300 195\nwait 2\n");
  const testing_support::Shot& undone = run.Shot("undone");
  for (int column = 1; column <= 16; ++column) {
    SCOPED_TRACE("column " + std::to_string(column) + ", code " + std::to_string(StoredCell(1, column, 1)));
    EXPECT_EQ(CellPixels(undone, 51 + 16 * (column - 1), 0), AsPainted(GetParam(), StoredCell(1, column, 1)));
  }
  // Room 1's second marker lies on cell (1, 2).
  EXPECT_EQ(CellPixels(undone, 51, 16),
            Ored(AsPainted(GetParam(), StoredCell(1, 1, 2)), SlotPixels(GetParam(), 7)));
  data::RoomGrid redone = StoredRoom(1);
  for (int column = 1; column <= 16; ++column) redone.At(column, 1) = 1;
  redone.At(1, 2) = 1;
  EXPECT_EQ(run.State().roomGrid.Cells(), redone.Cells());
  EXPECT_EQ(FirstDifference(run.Shot("redone").pixels, run.Shot("painted").pixels), "");
  EXPECT_TRUE(run.State().dirtyFlag);
}

struct HistoryCase {
  const char* what;
  std::string script;
  bool dirty;
  // The cells of row 1 that hold the left button's tile 1 at the end, from column 1.
  std::vector<int> paintedColumns;
};

// Cells (2, 1) and (4, 1) hold codes other than 1 in room 1 of the test room file.
TEST_P(Undo, KnowsWhereTheRoomFileStands) {
  ASSERT_NE(StoredCell(1, 2, 1), 1);
  ASSERT_NE(StoredCell(1, 4, 1), 1);
  HistoryCase cases[] = {
      {"undone back to the room as read", PaintCell(2, 1) + "key ctrl+z\nwait 1\n", false, {}},
      {"undone and put back", PaintCell(2, 1) + "key ctrl+z\nwait 1\nkey ctrl+y\nwait 1\n", true, {2}},
      {"two strokes, both undone",
       PaintCell(2, 1) + PaintCell(4, 1) + "key ctrl+z\nwait 1\nkey ctrl+z\nwait 1\n",
       false,
       {}},
      {"two strokes, one undone", PaintCell(2, 1) + PaintCell(4, 1) + "key ctrl+z\nwait 1\n", true, {2}},
      {"two strokes, both undone, one put back",
       PaintCell(2, 1) + PaintCell(4, 1) + "key ctrl+z\nwait 1\nkey ctrl+z\nwait 1\nkey ctrl+y\nwait 1\n",
       true,
       {2}},
      {"undone after a save",
       PaintCell(2, 1) + "key s\nwait 2\nkey space\nwait 2\nkey ctrl+z\nwait 1\n",
       true,
       {}},
      {"saved, undone, put back",
       PaintCell(2, 1) + "key s\nwait 2\nkey space\nwait 2\nkey ctrl+z\nwait 1\nkey ctrl+y\nwait 1\n",
       false,
       {2}},
      {"a new stroke after an undo drops what could be put back",
       PaintCell(2, 1) + "key ctrl+z\nwait 1\n" + PaintCell(4, 1) + "key ctrl+y\nwait 1\n",
       true,
       {4}},
      {"nothing to take back", "key ctrl+z\nwait 1\nkey ctrl+y\nwait 1\n", false, {}},
      {"the history ends with the room",
       PaintCell(2, 1) + "key right\nwait 2\nkey n\nwait 2\nkey left\nwait 2\nkey ctrl+z\nwait 1\n",
       false,
       {}},
  };
  for (const HistoryCase& c : cases) {
    SCOPED_TRACE(c.what);
    folder_.Directory().Write("ZOBA.ROO", RoomFileBytes());
    EditorRun& run = Start(c.script);
    EXPECT_EQ(run.State().dirtyFlag, c.dirty);
    EXPECT_EQ(run.State().currentRoom, 1);
    data::RoomGrid expected = StoredRoom(1);
    for (int column : c.paintedColumns) expected.At(column, 1) = 1;
    EXPECT_EQ(run.State().roomGrid.Cells(), expected.Cells());
  }
}

// Ctrl+Z with the button still down ends the stroke and takes it back; the held button
// paints nothing more, over the cell it is on or the cells it moves to, until it is
// let go and pressed again.
TEST_P(Undo, CtrlZDuringAStrokeTakesItBackAndTheHeldButtonPaintsNoMoreUntilPressedAgain) {
  std::string held = "move " + std::to_string(CellCentreX(3)) + " " + std::to_string(CellCentreY(5)) +
                     "\npress left\nwait 1\nmove " + std::to_string(CellCentreX(4)) + " " +
                     std::to_string(CellCentreY(5)) + "\nwait 1\nkey ctrl+z\nwait 2\nmove " +
                     std::to_string(CellCentreX(5)) + " " + std::to_string(CellCentreY(5)) + "\nwait 2\n";
  EditorRun& run = Start(held + "shot held\nrelease left\nwait 1\n" + PaintCell(6, 5));
  data::RoomGrid expected = StoredRoom(1);
  expected.At(6, 5) = 1;
  EXPECT_EQ(run.State().roomGrid.Cells(), expected.Cells());
  EXPECT_TRUE(run.State().dirtyFlag);
  EXPECT_EQ(CellPixels(run.Shot("held"), 51 + 16 * 4, 16 * 4), AsPainted(GetParam(), StoredCell(1, 5, 5)));
}

INSTANTIATE_TEST_SUITE_P(BothModes, Undo, ::testing::Values(ScreenMode::Colour16, ScreenMode::Colour4),
                         ModeName);

// A stroke paints a cell many times: one step takes it back to what it held before.
TEST(UndoHistory, AStrokeIsOneStepWhateverItPaintedOnTheWay) {
  editor::UndoHistory history;
  history.Paint(5, 3, 1);
  history.Paint(5, 1, 2);
  history.Paint(6, 0, 2);
  EXPECT_FALSE(history.AtSaved());
  auto stroke = history.Undo();
  ASSERT_TRUE(stroke);
  ASSERT_EQ(stroke->size(), 2U);
  EXPECT_EQ((*stroke)[0].before, 3);
  EXPECT_EQ((*stroke)[0].after, 2);
  EXPECT_TRUE(history.AtSaved());
  EXPECT_FALSE(history.Undo());
  EXPECT_TRUE(history.Redo());
  EXPECT_FALSE(history.Redo());
}

}  // namespace
}  // namespace editor_testing
