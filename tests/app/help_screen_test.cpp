/*
 * Runs the help screen on a headless PC from a play script and checks what it leaves behind: the
 * console text, the screen mode, the keys not yet read and the editor's flags. Each Run builds a
 * new session over the same folder and first puts the screen and the flags in a state that differs
 * from the expected one, so that a change made by the help can be seen.
 */
#include "app/help_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/app/screen_session.h"
#include "tests/support/temp_directory.h"

namespace app {
namespace {

using testing_support::ScreenSession;

// Two lines, so the prompt is expected in the third text row, index 2. The file's CR LF pairs
// appear on the console as single line feeds.
constexpr const char* kHelpText = "Paint with the mouse.\r\nThe arrows change rooms.\r\n";

class HelpScreen : public ::testing::Test {
 protected:
  void SetUp() override { folder.Write("ZUZAREVE.TXT", std::string(kHelpText)); }

  // Help as the editor opens it: in the profile's mode, with unsaved changes.
  bool Run(const std::string& script, editor::DisplayChoice choice = editor::DisplayChoice::Colour4,
           const std::string& comspec = "") {
    session = std::make_unique<ScreenSession>(folder.Path(), script, comspec);
    editor::DisplayProfile profile = editor::ProfileFor(choice);
    return session->Run([&profile](Program& program) {
      editor::EnterScreenMode(program.screen, profile);
      // Fills all 320 by 200 pixels with colour 1, so that finding colour 0 everywhere later
      // proves a clear.
      program.screen.FillBox(0, 0, 319, 199, 1);
      // Starts false because the help must set it, while dirtyFlag starts true because the help
      // must leave it alone.
      program.editor.choiceFramesFlag = false;
      program.editor.dirtyFlag = true;
      ShowHelp(program, profile);
    });
  }

  testing_support::TempDirectory folder;
  std::unique_ptr<ScreenSession> session;
};

TEST_F(HelpScreen, TheShellGetsTheTypeCommandThroughItsPagingFilter) {
  ASSERT_TRUE(Run("key a\nwait 2\n", editor::DisplayChoice::Colour4, ZZ_ARGUMENT_ECHO));
  EXPECT_EQ(folder.Read("args.txt"), "/C|TYPE ZUZAREVE.TXT |MORE");
  EXPECT_EQ(session->Console(), "-- Press Any Key --\n");
}

TEST_F(HelpScreen, TheTextIsFollowedByAPromptAndOneKeyIsUsedUp) {
  ASSERT_TRUE(Run("type ab\nwait 3\n"));
  EXPECT_EQ(session->Console(), "Paint with the mouse.\nThe arrows change rooms.\n-- Press Any Key --\n");
  // The a ended the wait; the b must still be there for the next reader.
  EXPECT_EQ(session->Pc().PollKey(), "b");
}

TEST_F(HelpScreen, ItWaitsForTheKeyOnTheTextScreen) {
  // The script holds no key, so it runs out while the help still waits and Run gives false.
  EXPECT_FALSE(Run("wait 30\n"));
  EXPECT_EQ(session->Now().mode, platform::ScreenMode::Text);
  EXPECT_EQ(session->Now().textRows[2].substr(0, 19), "-- Press Any Key --");
}

TEST_F(HelpScreen, ItReturnsToTheModeOfTheProfileClearedWithTheRoomKept) {
  struct Case {
    editor::DisplayChoice choice;
    platform::ScreenMode mode;
  };
  for (Case c : {Case{editor::DisplayChoice::Colour4, platform::ScreenMode::Colour4},
                 Case{editor::DisplayChoice::Colour16, platform::ScreenMode::Colour16}}) {
    ASSERT_TRUE(Run("key a\nwait 2\n", c.choice));
    testing_support::Shot after = session->Now();
    EXPECT_EQ(after.mode, c.mode);
    if (c.mode == platform::ScreenMode::Colour4) {
      EXPECT_EQ(after.colour4Palette, 0) << "green, red and brown, not the mode's default palette";
    }
    EXPECT_EQ(std::count(after.pixels.begin(), after.pixels.end(), 0), 320 * 200);
    const editor::EditorState& editor = session->Program().editor;
    EXPECT_TRUE(editor.choiceFramesFlag);
    EXPECT_TRUE(editor.keepBufferFlag);
    EXPECT_TRUE(editor.dirtyFlag) << "untouched";
  }
}

TEST_F(HelpScreen, TheCloseButtonCountsAsTheKeyAndStaysRequested) {
  ASSERT_TRUE(Run("wait 3\nclose\nwait 2\n"));
  EXPECT_EQ(session->Now().mode, platform::ScreenMode::Colour4);
  // The help ends but leaves the request standing, for its caller to act on.
  EXPECT_TRUE(session->Pc().CloseRequested());
}

}  // namespace
}  // namespace app
