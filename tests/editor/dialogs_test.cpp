/*
 * Plays scripted keys, clicks and closes against the editor's loop and checks its two dialogs, the
 * prompt about unsaved changes and the confirmation after a save. A test calls `Start` with a
 * script, adjusts the run if it must, and then calls `Loop()`, which plays the script and takes
 * the named shots; shots can be read only after that. The results are checked on three sides: the
 * box on the screen, the editor's state and the bytes of the room file. An empty result of
 * `Loop()` means that the script ran out without an exit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/room_file.h"
#include "draw/draw_text.h"
#include "editor/editor_loop.h"
#include "platform/run_time_error.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/golden_screen.h"
#include "tests/support/run_time_errors.h"

namespace editor_testing {
namespace {

using editor::Exit;
using editor::PendingAction;

constexpr int kPaintedColumn = kPaintedCellColumn;
// Paints one cell so that there is a change to ask about. The point (90, 5) lies in column 1 + 39
// / 16 = 3 of row 1, and must stay in the cell that `kPaintedColumn` names. The wait between press
// and release lets the loop see the button held.
constexpr const char* kPaint = "wait 2\nmove 90 5\npress left\nwait 1\nrelease left\nwait 2\n";

// The dialog box, and the border drawn inside its edge.
constexpr testing_support::ScreenArea kBox{130, 109, 90, 31};
// The box covers x 130 to 219 and y 109 to 139, and the border runs one pixel inside it, from 131
// to 218 and from 110 to 138.
constexpr int kBorderLeft = 131;
constexpr int kBorderTop = 110;
constexpr int kBorderRight = 218;
constexpr int kBorderBottom = 138;

std::string ClickLine(int x, int y) {
  return "click left " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

class Dialogs : public ::testing::TestWithParam<ScreenMode> {
 protected:
  ScreenMode Mode() const { return GetParam(); }
  // The colour that a pixel shows when drawn with `colour` in the current mode: 9 stays 9 with
  // sixteen colours and becomes 3 with four.
  std::uint8_t Reduced(int colour) const {
    return static_cast<std::uint8_t>(std::min(colour, Mode() == ScreenMode::Colour4 ? 3 : 15));
  }

  // Writes the room file anew, because an earlier run in the same test may have saved a painted
  // room. The new run replaces the old one, so a reference from an earlier call dangles after the
  // next.
  EditorRun& Start(const std::string& script) {
    folder.Directory().Write("ZOBA.ROO", RoomFileBytes());
    run_ = std::make_unique<EditorRun>(folder, Mode(), script);
    return *run_;
  }

  // Whether a shot shows the box pixel for pixel as its golden screen does, whatever the
  // colour of its border (it blinks): the border is taken out before the comparison.
  // A difference writes the box as shown beside the golden when check is set.
  std::string BoxDifference(const testing_support::Shot& shot, bool prompt, bool check = true) const {
    std::vector<std::uint8_t> pixels = shot.pixels;
    // One corner gives the colour that the rest of the border must share.
    std::uint8_t border = shot.Pixel(kBorderLeft, kBorderTop);
    for (int x = kBorderLeft; x <= kBorderRight; ++x) {
      for (int y = kBorderTop; y <= kBorderBottom; ++y) {
        bool onBorder = x == kBorderLeft || x == kBorderRight || y == kBorderTop || y == kBorderBottom;
        if (!onBorder) continue;
        if (shot.Pixel(x, y) != border)
          return "the border is not of one colour at " + std::to_string(x) + "," + std::to_string(y);
        // The golden screens hold the border as 0, so clearing it here leaves the rest of the box
        // to be compared.
        pixels[static_cast<std::size_t>(320 * y + x)] = 0;
      }
    }
    std::string name = std::string(prompt ? "prompt" : "confirmation") +
                       (Mode() == ScreenMode::Colour4 ? "-colour4" : "-colour16");
    testing_support::ScreenPixels screen{shot.mode, pixels};
    return check ? testing_support::CheckGolden(ZZ_GOLDEN, name, screen, kBox)
                 : testing_support::GoldenDifference(ZZ_GOLDEN, name, screen, kBox);
  }

  // Declared before `run_` so that it outlives the run, which works on this folder.
  GameFolder folder;
  std::unique_ptr<EditorRun> run_;
};

// One way through the prompt: `leave` holds the script lines that try to leave the room or the
// editor, and `answer` those that reply. `exit`, `room` and `written` tell what must follow, where
// `written` means that the painted room reached the file.
struct PendingCase {
  const char* name;
  std::string leave;
  std::string answer;
  std::optional<Exit> exit;
  int room;
  bool written;
};

TEST_P(Dialogs, EveryPathOfThePendingActionTable) {
  const std::string cancelClick = ClickLine(190, 132);
  // From room 1, right and down lead to room 2, while left and up wrap round to 25. Yes saves and
  // goes on, no goes on without saving, and the other keys tried here cancel just as Esc does. The
  // clicks lie on the outer pixels of the words as well as inside them.
  const PendingCase cases[] = {
      {"right, y", "key right\n", "key y\n", {}, 2, true},
      {"down, N", "key down\n", "key N\n", {}, 2, false},
      {"left, click yes", "key left\n", ClickLine(135, 130), {}, 25, true},
      {"up, click no", "key up\n", ClickLine(170, 134), {}, 25, false},
      {"q, Y", "key q\n", "key Y\n", Exit::Quit, 1, true},
      {"esc, n", "key esc\n", "key n\n", Exit::Quit, 1, false},
      {"quit entry, click no", ClickLine(20, 139), ClickLine(160, 130), Exit::Quit, 1, false},
      {"close, y", "close\n", "key y\n", Exit::Quit, 1, true},
      {"right, esc", "key right\n", "key esc\n", {}, 1, false},
      {"Q, left arrow", "key Q\n", "key left\n", {}, 1, false},
      {"right, x", "key right\n", "key x\n", {}, 1, false},
      {"left, click cancel", "key left\n", ClickLine(210, 132), {}, 1, false},
      {"down, click cancel", "key down\n", ClickLine(175, 130), {}, 1, false},
  };
  for (const PendingCase& test : cases) {
    SCOPED_TRACE(test.name);
    // The last key closes the confirmation that a saved room shows. The runs without one get the
    // key too, where it must change nothing.
    EditorRun& run = Start(std::string(kPaint) + test.leave + "wait 3\nshot prompt\n" + test.answer +
                           "wait 3\nshot confirmation\nkey space\nwait 4\n");
    EXPECT_EQ(run.Loop(), test.exit);
    EXPECT_EQ(BoxDifference(run.Shot("prompt"), true), "");
    EXPECT_EQ(folder.RoomFile(), test.written ? FileWithPaintedRoom() : RoomFileBytes());
    // The checks below are about an editor that goes on running.
    if (test.exit) continue;
    const editor::EditorState& state = run.State();
    EXPECT_EQ(state.currentRoom, test.room);
    EXPECT_EQ(state.pendingAction, PendingAction::None);
    // Cases that go on to another room end in 2 or 25, so still being in room 1 marks a cancel.
    bool cancelled = test.room == 1;
    EXPECT_EQ(state.dirtyFlag, cancelled) << "only a cancelled prompt keeps the changes";
    EXPECT_EQ(state.keepBufferFlag, cancelled);
    if (test.written) {
      EXPECT_EQ(BoxDifference(run.Shot("confirmation"), false), "");
    }
    if (cancelled) {
      // Both the grid in memory and the screen must keep the change. The image is the one for the
      // grid rather than for painting, because the room has been drawn again.
      EXPECT_EQ(state.roomGrid.Cells(), PaintedRoom().Cells());
      EXPECT_EQ(CellPixels(run.Video(), 51 + 16 * (kPaintedColumn - 1), 0),
                *GoldenTileImage(Mode(), 1, '0', draw::TileContext::Grid))
          << "the change is still shown";
    }
  }
}

TEST_P(Dialogs, AfterACancelTheNextAttemptToLeaveAsksAgain) {
  // The first prompt is cancelled with c. The second must appear although nothing was painted in
  // between, and its n then leaves without saving.
  EditorRun& run = Start(std::string(kPaint) +
                         "key right\nwait 3\nkey c\nwait 3\nkey right\nwait 3\nshot again\nkey n\nwait 3\n");
  EXPECT_FALSE(run.Loop());
  EXPECT_EQ(BoxDifference(run.Shot("again"), true), "");
  EXPECT_EQ(run.State().currentRoom, 2);
  EXPECT_EQ(folder.RoomFile(), RoomFileBytes());
}

TEST_P(Dialogs, ASaveWritesOnlyTheRoomsCellsAndRedrawsTheSameRoom) {
  EditorRun& run = Start(std::string(kPaint) + "key s\nwait 3\nshot confirmation\nkey enter\nwait 3\n");
  EXPECT_FALSE(run.Loop());
  EXPECT_EQ(BoxDifference(run.Shot("confirmation"), false), "");
  EXPECT_EQ(folder.RoomFile(), FileWithPaintedRoom());
  EXPECT_EQ(run.State().currentRoom, 1);
  EXPECT_FALSE(run.State().dirtyFlag);
  // The expected screen is drawn from the folder after the save, so this also shows that the
  // written cells read back as the same room.
  EXPECT_EQ(FirstDifference(run.Pixels(), RoomScreen(folder, Mode(), 1)), "")
      << "the room as the file now holds it";
}

TEST_P(Dialogs, TheClickOnTheSaveEntryDoesNotCloseTheConfirmation) {
  // The closing press is not awaited: still held over the grid, the loop paints with it.
  EditorRun& run = Start(
      "wait 2\nmove 20 132\npress left\nwait 5\nshot held\nrelease left\nwait 3\nshot released\n"
      "move 100 100\npress left\nwait 3\nrelease left\nwait 3\n");
  // Counting the bytes written shows how often the room was saved.
  constexpr std::uint64_t kRoomOfBytes = 2 * 192;
  // Far more space than needed, so the disk does not fill up. The count falls as bytes are
  // written: one save uses 384 of the 38400, and a second save by the held button would make it
  // 768. It is set after `Start`, whose own writing of the room file must not count.
  constexpr std::uint64_t kPlenty = 100 * kRoomOfBytes;
  run.DiskFaults().bytesBeforeFull = kPlenty;
  EXPECT_FALSE(run.Loop());
  EXPECT_EQ(kPlenty - *run.DiskFaults().bytesBeforeFull, kRoomOfBytes) << "saved once";
  EXPECT_EQ(BoxDifference(run.Shot("held"), false), "");
  EXPECT_EQ(BoxDifference(run.Shot("released"), false), "");
  // The press at (100, 100) closes the confirmation and then paints column 1 + 49 / 16 = 4 of row
  // 1 + 100 / 16 = 7, with the left button's tile 1.
  EXPECT_EQ(run.State().roomGrid.At(4, 7), 1);
  EXPECT_TRUE(run.State().dirtyFlag);
}

TEST_P(Dialogs, ClicksBesideTheWordsOfThePromptDoNothing) {
  std::string clicks;
  // Many of these points miss a word by one pixel: x 134 and 211 lie just outside 135 and 210, x
  // 159 and 171 outside 160 and 170, and y 129 and 135 outside 130 and 134. The points just inside
  // are clicked in the table test above.
  for (auto [x, y] : {std::pair{155, 132},
                      {172, 132},
                      {151, 130},
                      {174, 134},
                      {211, 132},
                      {134, 132},
                      {140, 129},
                      {140, 135},
                      {159, 132},
                      {171, 132}}) {
    clicks += ClickLine(x, y);
  }
  EditorRun& run =
      Start(std::string(kPaint) + "key right\n" + clicks + "shot still\nwait 1\nshot next\nkey n\nwait 3\n");
  EXPECT_FALSE(run.Loop());
  EXPECT_EQ(BoxDifference(run.Shot("still"), true), "");
  // Ten clicks of two refreshes each: the border went on cycling all the while.
  EXPECT_EQ(run.Shot("still").Pixel(131, 110), Reduced(18 % 16));
  // Refresh k of the prompt shows colour (k - 2) % 16. The 20 refreshes of the clicks end on 18 %
  // 16 = 2, and one more gives 3.
  EXPECT_EQ(run.Shot("next").Pixel(131, 110), Reduced(19 % 16));
  EXPECT_EQ(run.State().currentRoom, 2);
}

TEST_P(Dialogs, TheBorderCyclesThroughAllSixteenColours) {
  std::string shots;
  // Twenty refreshes go past the sixteen colours: refresh 17 shows 15, and refresh 18 starts again
  // at 0.
  for (int k = 1; k <= 20; ++k) shots += "wait 1\nshot " + std::to_string(k) + "\n";
  EditorRun& run = Start(std::string(kPaint) + "key q\n" + shots + "key c\nwait 2\n");
  EXPECT_FALSE(run.Loop());
  // The prompt opens on the refresh of the key; each later refresh draws the next colour.
  EXPECT_EQ(run.Shot("1").Pixel(131, 110), 0);
  for (int k = 2; k <= 20; ++k) {
    const testing_support::Shot& shot = run.Shot(std::to_string(k));
    EXPECT_EQ(shot.Pixel(131, 110), Reduced((k - 2) % 16)) << "refresh " << k;
    EXPECT_EQ(BoxDifference(shot, true), "") << "refresh " << k;
  }
}

TEST_P(Dialogs, TheCloseButtonIsAQuitRequestInTheLoopAndKeptAsOneByThePrompt) {
  // Nothing was painted here, so the close quits without a prompt.
  EditorRun& unchanged = Start("wait 2\nclose\nwait 3\n");
  EXPECT_EQ(unchanged.Loop(), Exit::Quit);

  // A close while the prompt for a room change asks: yes saves and quits (the close is the
  // confirmation's key), no quits without saving, cancel cancels the close too.
  struct CloseCase {
    const char* answer;
    std::optional<Exit> exit;
    bool written;
  };
  for (const CloseCase& test :
       {CloseCase{"key y\n", Exit::Quit, true}, CloseCase{"key n\n", Exit::Quit, false},
        CloseCase{"key c\n", std::nullopt, false}}) {
    SCOPED_TRACE(test.answer);
    // The shot is taken after the close and must still show the prompt: closing the window does
    // not answer the question.
    EditorRun& prompt = Start(std::string(kPaint) + "key right\nwait 2\nclose\nwait 3\nshot asking\n" +
                              test.answer + "wait 3\n");
    EXPECT_EQ(prompt.Loop(), test.exit);
    EXPECT_EQ(BoxDifference(prompt.Shot("asking"), true), "");
    EXPECT_EQ(folder.RoomFile(), test.written ? FileWithPaintedRoom() : RoomFileBytes());
    EXPECT_EQ(prompt.State().currentRoom, 1) << "no room change after a close";
    if (!test.exit) {
      EXPECT_TRUE(prompt.State().dirtyFlag) << "cancelled: the changes stay";
    }
  }
}

TEST_P(Dialogs, TheCloseButtonEndsTheConfirmationAndThenQuits) {
  EditorRun& save = Start(std::string(kPaint) + "key s\nwait 3\nclose\nwait 3\n");
  EXPECT_EQ(save.Loop(), Exit::Quit);
  EXPECT_EQ(folder.RoomFile(), FileWithPaintedRoom());

  // Here the close comes after the answer, at the confirmation. The room change is already
  // decided, so the editor moves to room 2 before it quits, unlike a close during the prompt.
  EditorRun& leave = Start(std::string(kPaint) + "key right\nwait 2\nkey y\nwait 3\nclose\nwait 3\n");
  EXPECT_EQ(leave.Loop(), Exit::Quit);
  EXPECT_EQ(leave.State().currentRoom, 2);
  EXPECT_EQ(folder.RoomFile(), FileWithPaintedRoom());
}

TEST_P(Dialogs, AFailedSaveRaisesItsErrorBeforeTheConfirmation) {
  EditorRun& run = Start(std::string(kPaint) + "key s\nwait 3\n");
  // With no bytes left, the first write fails.
  run.DiskFaults().bytesBeforeFull = 0;
  EXPECT_EQ(testing_support::ErrorNumberOf([&] { run.Loop(); }), 61) << "the save fails with a full disk";
  // The error leaves `Loop()` early, so the shot is made from the screen as it stands. A mismatch
  // is what is wanted, and the last argument keeps it from being written out as a failed
  // comparison.
  EXPECT_NE(BoxDifference(testing_support::Shot{Mode(), 0, run.Pixels(), {}}, false, false), "")
      << "no confirmation";
}

INSTANTIATE_TEST_SUITE_P(BothModes, Dialogs, ::testing::Values(ScreenMode::Colour16, ScreenMode::Colour4),
                         ModeName);

}  // namespace
}  // namespace editor_testing
