/*
 * Checks which folder a start from the menu opens: the game folder used last while it still is
 * one, otherwise a demo folder made inside the data folder. The game folders are real temporary
 * directories, while the remembered path lives in a file system in memory, so a test can plant any
 * text there.
 */
#include "app/menu_start_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "app/last_game_folder.h"
#include "app/start_folder.h"
#include "tests/support/memory_file_system.h"
#include "tests/support/temp_directory.h"

namespace app {
namespace {

using testing_support::TempDirectory;

const auto kDemo = std::to_array<GameFile>({{"ZOBA.ROO", "demo rooms"}, {"ZOBA.DAT", "demo font"}});

class MenuStart : public ::testing::Test {
 protected:
  // The fixture does not make the data folder, so the first call has to create it along with the
  // demo.
  std::string StartFolder() { return MenuStartFolder({&state, home.PathOf("data")}, kDemo); }
  std::string DemoFolder() const { return home.PathOf("data/demo"); }

  TempDirectory home;
  testing_support::MemoryFileSystem state;
};

TEST_F(MenuStart, TheFirstTimeMakesTheDemoGameFolderInTheDataFolder) {
  EXPECT_EQ(StartFolder(), DemoFolder());
  EXPECT_EQ(TempDirectory::ReadFile(DemoFolder() + "/ZOBA.ROO"), "demo rooms");
  EXPECT_EQ(TempDirectory::ReadFile(DemoFolder() + "/ZOBA.DAT"), "demo font");
}

TEST_F(MenuStart, TheDemoKeepsItsPaintedRoomsAndGetsItsMissingFilesBack) {
  StartFolder();
  TempDirectory::WriteFile(DemoFolder() + "/ZOBA.ROO", "painted rooms");
  std::filesystem::remove(DemoFolder() + "/ZOBA.DAT");
  // The second start must write back the deleted file alone; writing both would lose the painted
  // rooms.
  EXPECT_EQ(StartFolder(), DemoFolder());
  EXPECT_EQ(TempDirectory::ReadFile(DemoFolder() + "/ZOBA.ROO"), "painted rooms");
  EXPECT_EQ(TempDirectory::ReadFile(DemoFolder() + "/ZOBA.DAT"), "demo font");
}

TEST_F(MenuStart, OpensTheGameFolderUsedLastWhileItIsOne) {
  TempDirectory game;
  // The lower-case name counts as the room file too.
  game.Write("zoba.roo", "rooms");
  RememberGameFolder(state, game.Path());
  EXPECT_EQ(StartFolder(), game.Path());
  // The demo is not made while a remembered game can be opened.
  EXPECT_FALSE(std::filesystem::exists(DemoFolder()));

  // Its room file emptied or gone, the folder is no game any more: the demo opens.
  game.Write("zoba.roo", "");
  // The state still names this folder, so the check has to be made at each start, not just when
  // the folder is remembered.
  EXPECT_EQ(StartFolder(), DemoFolder());
}

TEST_F(MenuStart, OnlyAGameFolderIsRemembered) {
  TempDirectory empty;
  RememberGameFolder(state, empty.Path());
  EXPECT_TRUE(state.Contents().empty());
  EXPECT_EQ(LastGameFolder(state), std::nullopt);
}

TEST_F(MenuStart, ARememberedPlaceThatIsNoFolderOpensTheDemo) {
  for (std::string remembered : {"", "\n", "relative/game\n", "/no/such/folder\n"}) {
    // Planted directly, since RememberGameFolder refuses a folder that holds no game.
    state.Contents()["last-game-folder"] = {remembered.begin(), remembered.end()};
    EXPECT_EQ(StartFolder(), DemoFolder()) << remembered;
  }
}

TEST_F(MenuStart, WithoutADataFolderOrWithOneThatCannotBeMadeTheStartSaysWhy) {
  EXPECT_THROW(MenuStartFolder({&state, std::nullopt}, kDemo), StartFolderError);
  // A plain file now has the data folder's name, so the directory cannot be made.
  home.Write("data", "a file where the data folder would be");
  EXPECT_THROW(StartFolder(), StartFolderError);
}

}  // namespace
}  // namespace app
