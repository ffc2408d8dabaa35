/*
 * Runs the program from the title to its exit by a script of keys and clicks, then compares screen
 * shots and the room file with expected ones from the test helpers. ChooseMode supplies the
 * opening steps of each script, and the test joins its own steps on behind. Shots are looked up by
 * the name the script gave them.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/credits.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/play_session.h"

namespace editor_testing {
namespace {

using testing_support::Play;

// Past the title's running line and the menu to the editor in the chosen mode.
std::string ChooseMode(char key) { return "key space\nwait 5\nkey " + std::string(1, key) + "\nwait 5\n"; }

TEST(WholeProgram, TheTitlesChoiceOpensTheEditorOnRoomOneInThatMode) {
  GameFolder folder;
  // Both runs share one folder, and the expected room is drawn from it after each run.
  for (auto [key, mode] : {std::pair{'1', ScreenMode::Colour16}, {'2', ScreenMode::Colour4}}) {
    auto result = Play(folder.Path(), ChooseMode(key) + "shot editor\nkey q\nwait 3\n");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_FALSE(result.ranOut);
    const testing_support::Shot& editor = result.At("editor");
    EXPECT_EQ(editor.mode, mode);
    if (mode == ScreenMode::Colour4) {
      EXPECT_EQ(editor.colour4Palette, 0);
    }
    EXPECT_EQ(FirstDifference(editor.pixels, RoomScreen(folder, mode, 1)), "");
    EXPECT_NE(result.console.find(app::kQuitCredit), std::string::npos);
  }
}

// With cells 16 pixels wide from x 51, the click at x 90 falls in the third column, 83 to 98. The
// painted room makes q ask first, so y has to follow; the test above leaves with q alone.
TEST(WholeProgram, APaintedRoomIsSavedOnTheWayOutAndSurvivesHelp) {
  GameFolder folder;
  auto result =
      Play(folder.Path(), ChooseMode('1') +
                              "click left 90 5\nwait 2\nkey h\nwait 10\nkey space\nwait 10\n"
                              "shot back\nkey q\nwait 3\nshot asking\nkey y\nwait 3\nkey space\nwait 5\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_FALSE(result.ranOut);
  EXPECT_EQ(CellPixels(result.At("back"), 51 + 16 * (kPaintedCellColumn - 1), 0),
            *GoldenTileImage(ScreenMode::Colour16, 1, '0', draw::TileContext::Grid))
      << "help returns to the room with its change";
  EXPECT_EQ(result.At("asking").Pixel(133, 113), 15) << "the prompt asks: its first letter";
  EXPECT_EQ(folder.RoomFile(), FileWithPaintedRoom());
}

}  // namespace
}  // namespace editor_testing
