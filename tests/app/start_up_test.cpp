/*
 * Plays the whole program over a folder that holds different sets of game files, and checks the
 * exit status, the console text and the files left behind. The scripts end after one refresh, as
 * these starts stop on a missing file, a missing mouse or a bad font. Several tests start twice
 * over the same folder, because what matters is how the second start treats the first one's
 * backup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/build_settings.h"
#include "app/credits.h"
#include "tests/support/play_session.h"
#include "tests/support/temp_directory.h"

namespace app {
namespace {

using testing_support::Play;

const std::string kMissingFilesReport =
    std::string(kReportCredit) +
    "\n\n"
    "Zoba.tit, Zoba.dat, Zoba.cga, Zoba.ega and/or Zoba.roo aren't detected.\n"
    "Please make sure you've put this program in your Zobarinka directory.\n";

// Makes 386 * 25 + 9 + 386 = 10045 bytes. The pattern repeats every 251 bytes, an odd period, so
// blocks of a power of two copied to the wrong place would show.
std::string RoomFileBytes() {
  std::string bytes(386 * 25 + 9 + 386, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  return bytes;
}

// One short drawing command per line; the tests use 26 items as a complete font and 25 as one that
// is too short.
std::string FontFile(int items) {
  std::string text;
  for (int i = 0; i < items; ++i) text += "r4\r\n";
  return text;
}

class StartUp : public ::testing::Test {
 protected:
  testing_support::TempDirectory folder;
};

TEST_F(StartUp, AnEmptyFolderReportsMissingFilesAndKeepsOnlyAnEmptyBackup) {
  auto result = Play(folder.Path(), "wait 1\n");
  EXPECT_EQ(result.exitStatus, 53);
  EXPECT_EQ(result.console, kMissingFilesReport);
  // Looking for the room file must not leave an empty one behind, although the backup is created.
  EXPECT_FALSE(folder.Exists("ZOBA.ROO"));
  ASSERT_TRUE(folder.Exists("ZOBAROO.BAK"));
  EXPECT_EQ(folder.Read("ZOBAROO.BAK"), "");

  // An empty backup counts as none, so the next start with a room file fills it.
  folder.Write("ZOBA.ROO", RoomFileBytes());
  Play(folder.Path(), "wait 1\n");
  EXPECT_EQ(folder.Read("ZOBAROO.BAK"), RoomFileBytes()) << "the empty backup receives the copy";
}

TEST_F(StartUp, TheBackupIsMadeOnceAndNeverTouchedAgain) {
  std::string rooms = RoomFileBytes();
  folder.Write("ZOBA.ROO", rooms);
  auto result = Play(folder.Path(), "wait 1\n");
  EXPECT_EQ(folder.Read("ZOBAROO.BAK"), rooms) << "made before the font file is read";
  EXPECT_EQ(result.exitStatus, 53);

  // The room file now differs from the backup; a second copy would overwrite the original rooms.
  folder.Write("ZOBA.ROO", rooms + "changed");
  Play(folder.Path(), "wait 1\n");
  EXPECT_EQ(folder.Read("ZOBAROO.BAK"), rooms);
}

TEST_F(StartUp, AMissingFontFileLeavesTheRoomFileAsItWas) {
  std::string rooms = RoomFileBytes();
  folder.Write("ZOBA.ROO", rooms);
  // Text unlike the room file, so that a backup written anew would be noticed.
  folder.Write("ZOBAROO.BAK", "old backup");
  auto result = Play(folder.Path(), "wait 1\n");
  EXPECT_EQ(result.exitStatus, 53);
  EXPECT_EQ(result.console, kMissingFilesReport);
  EXPECT_EQ(folder.Read("ZOBA.ROO"), rooms);
  EXPECT_EQ(folder.Read("ZOBAROO.BAK"), "old backup");
}

TEST_F(StartUp, WithoutAMouseDriverTheReportFollowsWhatTheScreenShowed) {
  // No backup exists yet, so the copy is made and its message stands on the console before the
  // report.
  folder.Write("ZOBA.ROO", RoomFileBytes());
  folder.Write("ZOBA.DAT", FontFile(26));
  auto result = Play(folder.Path(), "nomouse\nwait 1\n");
  EXPECT_EQ(result.exitStatus, 255);
  EXPECT_EQ(result.console, "        1 file(s) copied\n" + std::string(kReportCredit) +
                                "\n\n"
                                "Sorry, Zuzareve won't run because either you haven't\n"
                                "got a mouse or you haven't installed a mouse driver.\n");
}

TEST_F(StartUp, AFontFileOfTwentyFiveItemsEndsInTheGeneralReport) {
  folder.Write("ZOBA.ROO", RoomFileBytes());
  // With a backup present no copy is made, and the console begins with the report.
  folder.Write("ZOBAROO.BAK", "kept");
  folder.Write("ZOBA.DAT", FontFile(25));
  auto result = Play(folder.Path(), "wait 1\n");
  // The same number is the exit status and stands in the report's text.
  EXPECT_EQ(result.exitStatus, 62);
  EXPECT_EQ(result.console, std::string(kReportCredit) +
                                "\n\n"
                                "Oops, something went wrong and it's probably my fault.\n"
                                "E-mail me at " +
                                std::string(ContactEmail) +
                                " and\n"
                                "report this number: 62 so I can fix it.\n"
                                "Thanks\n");
}

TEST_F(StartUp, AnEmptyRoomFileIsRemovedAndReportedMissing) {
  // The font is complete here, so the status 53 can come from the room file alone, which is
  // treated as absent once it proves empty.
  folder.Write("ZOBA.ROO", "");
  folder.Write("ZOBA.DAT", FontFile(26));
  auto result = Play(folder.Path(), "wait 1\n");
  EXPECT_EQ(result.exitStatus, 53);
  EXPECT_FALSE(folder.Exists("ZOBA.ROO"));
}

TEST_F(StartUp, LowerCaseFileNamesOfOldDisksAreFound) {
  std::string rooms = RoomFileBytes();
  folder.Write("zoba.roo", rooms);
  folder.Write("zobaroo.bak", "kept");
  auto result = Play(folder.Path(), "wait 1\n");
  EXPECT_EQ(result.exitStatus, 53) << "no font file";
  EXPECT_EQ(folder.Read("zoba.roo"), rooms);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.insert(entry.path().filename().string());
  // Comparing the exact names catches a second file that differs just in case, which reading by
  // name could miss.
  EXPECT_EQ(names, (std::set<std::string>{"zoba.roo", "zobaroo.bak"}))
      << "no file made in capitals beside them";
}

}  // namespace
}  // namespace app
