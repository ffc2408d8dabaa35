/*
 * Runs the real binary's demo command on temporary folders and looks at the files it leaves. The
 * first test shows that two runs write equal files; the last one builds on that, taking a fresh
 * run as the model for a forced one. Between them stands the refusal to overwrite, which is
 * checked by status, message and folder contents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"

namespace {

using testing_support::RunZoba;
using testing_support::TempDirectory;

const char* const kGameFiles[] = {"ZOBA.ROO", "ZOBA.DAT", "ZOBA.EGA", "ZOBA.CGA", "ZOBA.TIT", "ZUZAREVE.TXT"};

TEST(DemoCommand, WritesTheSameSixFilesOnEveryRun) {
  TempDirectory first;
  TempDirectory second;
  ASSERT_EQ(RunZoba("demo " + first.PathOf("game")).exitStatus, 0);
  ASSERT_EQ(RunZoba("demo " + second.PathOf("game")).exitStatus, 0);
  for (const char* name : kGameFiles) {
    std::string path = std::string("game/") + name;
    // Two missing or empty files would also compare equal, so content is asked for first.
    EXPECT_FALSE(first.Read(path).empty()) << name;
    EXPECT_EQ(first.Read(path), second.Read(path)) << name;
  }
}

// A file the editor would take for one of the game's, in any case of its name, is
// never overwritten without --force, and then nothing at all is written.
TEST(DemoCommand, RefusesAnExistingGameFileInOneLineAndWritesNothing) {
  for (const char* existing : {"ZOBA.ROO", "zoba.dat"}) {
    TempDirectory folder;
    folder.Write(existing, std::string("our rooms"));
    testing_support::CommandResult result = RunZoba("demo " + folder.Path());
    EXPECT_NE(result.exitStatus, 0) << existing;
    EXPECT_NE(result.err.find(folder.PathOf(existing)), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("--force"), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(folder.Read(existing), "our rooms");
    for (const char* name : kGameFiles) {
      // For zoba.dat none of the six names is skipped, since the comparison minds case: ZOBA.DAT
      // must not appear beside it either. This needs a file system that tells the two names apart.
      if (std::string(name) != existing) {
        EXPECT_FALSE(folder.Exists(name)) << name;
      }
    }
  }
}

TEST(DemoCommand, ForceOverwritesTheGameFiles) {
  TempDirectory folder;
  TempDirectory fresh;
  folder.Write("ZOBA.ROO", std::string("our rooms"));
  ASSERT_EQ(RunZoba("demo --force " + folder.Path()).exitStatus, 0);
  ASSERT_EQ(RunZoba("demo " + fresh.Path()).exitStatus, 0);
  // All six are compared, so the file that was in the way must be replaced and the five missing
  // ones written as well.
  for (const char* name : kGameFiles) EXPECT_EQ(folder.Read(name), fresh.Read(name)) << name;
}

}  // namespace
