/*
 * Plays scripted keys in a game folder built afresh for each test and checks how the run ends:
 * exit status, console text, a screen shot and the room file. The script is plain text with one
 * step to a line, and each key is followed by a wait before the next step. Both tests read the
 * room file back, so a run that altered it would show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/build_settings.h"
#include "app/credits.h"
#include "draw/memory_image.h"
#include "tests/support/play_session.h"
#include "tests/support/temp_directory.h"

namespace app {
namespace {

using testing_support::Play;

// Gives 386 * 25 + 9 + 386 = 10045 bytes counting 0 to 250 over and over, so zeroed bytes or a
// shift by a few places no longer match.
std::string RoomFileBytes() {
  std::string bytes(386 * 25 + 9 + 386, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  return bytes;
}

// A game folder as far as the title screen needs it: rooms, a backup, a font whose
// letters are all one box, and a blank title picture.
class TitleSession : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("ZOBA.ROO", RoomFileBytes());
    folder.Write("ZOBAROO.BAK", "an older backup");
    std::string font;
    for (int letter = 0; letter < 26; ++letter) font += "d4r4u4br2\r\n";
    folder.Write("ZOBA.DAT", font);
    folder.Write("ZOBA.TIT", draw::EncodeMemoryImage(0xB800, 0, std::vector<std::uint8_t>(16384, 0)));
  }

  testing_support::TempDirectory folder;
};

TEST_F(TitleSession, EscapeOnTheMenuEndsThroughTheQuitScreenWithNoRoomChanged) {
  auto result = Play(folder.Path(), "key esc\nwait 5\nshot menu\nkey esc\nwait 5\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_FALSE(result.ranOut);
  EXPECT_EQ(result.At("menu").Pixel(104, 104), 3) << "the first Escape opened the menu";
  // The whole text must match, so further console output fails the test.
  EXPECT_EQ(result.console, std::string(kQuitCredit) +
                                "\nFeel free to send suggestions or report bugs to:\n" +
                                std::string(ContactEmail) + "\n\nOr pay a visit to our site at:\n" +
                                std::string(WebAddress) + "\n");
  EXPECT_EQ(folder.Read("ZOBA.ROO"), RoomFileBytes());
}

TEST_F(TitleSession, AChoiceWithoutItsTileSheetEndsInTheMissingFileReport) {
  // SetUp writes no tile sheet, so the choice made with key 2 has to fail.
  auto result = Play(folder.Path(), "key space\nwait 5\nkey 2\nwait 5\n");
  EXPECT_EQ(result.exitStatus, 53);
  EXPECT_NE(result.console.find("aren't detected."), std::string::npos) << result.console;
  EXPECT_EQ(folder.Read("ZOBA.ROO"), RoomFileBytes());
}

}  // namespace
}  // namespace app
