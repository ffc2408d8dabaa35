/*
 * Runs the play command of the real binary on small scripts and checks who answers for what. A
 * script that cannot be read ends with status 2, a shot that cannot be written with status 4, and
 * otherwise the status is that of the program being played. The fixture gives each test one
 * temporary folder, which holds the script and can serve as the game folder too.
 */
#include <gtest/gtest.h>

#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"

namespace zoba {
namespace {

using testing_support::RunZoba;

class PlayCommand : public ::testing::Test {
 protected:
  // Each call writes script.txt anew, so several scripts can be tried in one folder.
  testing_support::CommandResult Play(const std::string& script) {
    folder.Write("script.txt", script);
    return RunZoba("play " + folder.PathOf("script.txt") + " --dir " + folder.Path());
  }
  testing_support::TempDirectory folder;
};

TEST_F(PlayCommand, ALineItCannotReadIsReportedWithItsNumberBeforeAnythingRuns) {
  struct Case {
    std::string script;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"wait 1\nkey bogus\n", "line 2: unknown key 'bogus'"},
      {"key ctrl+1\n", "line 1: unknown key 'ctrl+1'"},
      {"wait 1\nnomouse\n", "line 2: 'nomouse' must come before any other command"},
      {"clock 25:00:00\n", "line 1: a time of day is HH:MM:SS"},
      {"move 320 10\n", "line 1: '320' is not a number from 0 to 319"},
      {"click left 5\n", "line 1: expected a y coordinate"},
      {"press thumb\n", "line 1: unknown button 'thumb' (left, right or middle)"},
      {"wait 1 2\n", "line 1: unexpected '2'"},
      {"dance\n", "line 1: unknown command 'dance'"},
  };
  for (const Case& c : cases) {
    auto result = Play(c.script);
    EXPECT_EQ(result.exitStatus, 2) << c.script;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_FALSE(folder.Exists("ZOBAROO.BAK")) << "nothing ran";
  }
}

// A shot that cannot be written is one line naming it, and the run fails though the
// program ended well.
TEST_F(PlayCommand, AShotThatCannotBeWrittenIsToldAndFailsTheRun) {
  // The program needs a game folder to start in; the script stays outside it, beside the folder.
  ASSERT_EQ(RunZoba("demo " + folder.PathOf("game")).exitStatus, 0);
  std::string shot = folder.PathOf("no-such-folder/title");
  folder.Write("script.txt",
               "wait 5\nkey space\nwait 5\nshot " + shot + "\nkey esc\nwait 5\nkey esc\nwait 5\n");
  auto result = RunZoba("play " + folder.PathOf("script.txt") + " --dir " + folder.PathOf("game"));
  EXPECT_EQ(result.exitStatus, 4);
  // The whole error output is compared, so a second line or a message of the program itself would
  // fail the test.
  EXPECT_EQ(result.err, "zoba play: shot " + shot + ": No such file or directory\n");
}

TEST_F(PlayCommand, TheProgramsOutputAndExitStatusAreItsOwn) {
  auto result = Play("# an empty folder\nwait 1\n");
  // The folder holds nothing but the script, which is valid, so the program starts and gives up by
  // itself. Its 53 must come through unchanged, not as one of the play command's own statuses.
  EXPECT_EQ(result.exitStatus, 53);
  EXPECT_NE(result.out.find("aren't detected."), std::string::npos);
}

}  // namespace
}  // namespace zoba
