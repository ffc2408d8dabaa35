/*
 * Plays a whole session on a freshly written demo folder, once for each display mode.
 * VisitEverything writes the key script, Play runs the program on it, and the test then reads the
 * exit status, the console text and the named screen shots.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/play_session.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"

namespace {

// The whole program on the demo folder, as a new user meets it: the title screen, a
// display mode, every room, the help and the quit screen, without a fatal error.
std::string VisitEverything(char modeKey) {
  std::string script = "wait 20\nkey space\nwait 10\nkey ";
  script += modeKey;
  script += "\nwait 10\nshot room1\n";
  // Room 1 is already on screen, so 24 presses, for rooms 2 to 25, reach the last one.
  for (int room = 2; room <= 25; ++room) script += "key right\nwait 3\n";
  // The help text has four pages, and one space is pressed for each; the shot named back, taken
  // afterwards, shows whether the editor returned from them.
  script +=
      "shot room25\nkey h\nwait 3\nkey space\nwait 3\nkey space\nwait 3\nkey space\nwait 3\nkey space\nwait "
      "5\n";
  script += "shot back\nkey q\nwait 5\n";
  return script;
}

class DemoGame : public testing::TestWithParam<char> {};

TEST_P(DemoGame, RunsFromTheTitleThroughEveryRoomAndTheHelpToTheQuitScreen) {
  testing_support::TempDirectory folder;
  ASSERT_EQ(testing_support::RunZoba("demo " + folder.Path()).exitStatus, 0);
  testing_support::PlayResult result = testing_support::Play(folder.Path(), VisitEverything(GetParam()));
  EXPECT_FALSE(result.ranOut);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_NE(result.console.find("Feel free to send suggestions or report bugs to:"), std::string::npos)
      << result.console;
  // A shot in text mode would mean that the program was not showing a room at that moment: not yet
  // started, already ended, or still in the help.
  for (const char* shot : {"room1", "room25", "back"}) {
    EXPECT_NE(result.At(shot).mode, platform::ScreenMode::Text) << shot;
  }
  // The demo command does not write this file, so its presence shows that the program itself
  // worked in the folder.
  EXPECT_TRUE(folder.Exists("ZOBAROO.BAK"));
}

INSTANTIATE_TEST_SUITE_P(BothModes, DemoGame, testing::Values('1', '2'),
                         [](const testing::TestParamInfo<char>& param) {
                           return param.param == '1' ? std::string("SixteenColours")
                                                     : std::string("FourColours");
                         });

}  // namespace
