/*
 * Checks what the check command finds in a demo game made anew for each test. SetUp has the demo
 * command fill the folder, PutCode then spoils single cells by reading, patching and rewriting the
 * room file, and Run starts the check on the result. Findings are expected on the standard output
 * and their totals on the error output.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/room_image.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"
#include "tests/tools/zoba/rooms/every_code_game.h"

namespace zoba {
namespace {

using testing_support::RunZoba;

constexpr data::TileCode kGem = 2;
// The demo's room 18 holds the bat of code 12 once, on purpose.
constexpr const char* kDemoWarning =
    "room 18: warning: column 13 row 9 (Tiled 12, 8) holds 12, drawn like 11 but not in the palette\n";

class Check : public ::testing::Test {
 protected:
  // ASSERT stops the test here if the demo could not be made, as all later results depend on it.
  void SetUp() override { ASSERT_EQ(RunZoba("demo --force " + folder.Path()).exitStatus, 0); }
  testing_support::CommandResult Run(const std::string& arguments = "") {
    return RunZoba("check" + arguments + " --dir " + folder.Path());
  }
  void PutCode(int room, int column, int row, data::TileCode code) {
    std::string file = folder.Read("ZOBA.ROO");
    // The qualified name is needed, because inside the class a plain PutCode means this method.
    testing_support::PutCode(file, room, column, row, code);
    folder.Write("ZOBA.ROO", file);
  }
  // The first gem of the room, row by row.
  std::pair<int, int> FirstGem(int room) {
    std::string bytes = folder.Read("ZOBA.ROO");
    std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    data::RoomGrid grid = data::RoomFromBytes(file, room);
    for (int row = 1; row <= 12; ++row) {
      for (int column = 1; column <= 16; ++column) {
        if (grid.At(column, row) == kGem) return {column, row};
      }
    }
    // Counting starts at 1, so {0, 0} is no cell and means the room has no gem.
    return {0, 0};
  }
  testing_support::TempDirectory folder;
};

TEST_F(Check, TheDemoHasNoErrorsAndOnlyItsDeliberateCode12) {
  auto checked = Run();
  EXPECT_EQ(checked.exitStatus, 0) << checked.err;
  EXPECT_EQ(checked.out, kDemoWarning);
  // The same single warning gives exit 0 normally and 1 under --strict.
  EXPECT_EQ(Run(" --strict").exitStatus, 1);
}

TEST_F(Check, NamesExactlyTheRoomsWithAGemTooFewACodeWithoutAnImageAndAMarkerOverAWall) {
  auto [column, row] = FirstGem(4);
  // Taking one gem away leaves 22 against the sidebar's 23.
  PutCode(4, column, row, 0);
  PutCode(9, 5, 6, 13);
  PutCode(21, 3, 3, -1);
  PutCode(1, 8, 2, 1);  // under room 1's start marker
  auto checked = Run();
  EXPECT_EQ(checked.exitStatus, 1);
  // Findings come in room order, not in the order of the edits above. The Tiled pair counts from
  // 0, so column 8 row 2 is also 7, 1.
  EXPECT_EQ(
      checked.out,
      "room 1: warning: the start marker stands on column 8 row 2 (Tiled 7, 1), which holds 1, not floor\n"
      "room 4: warning: 22 gems, the sidebar says 23\n"
      "room 9: error: column 5 row 6 (Tiled 4, 5) holds 13, a code without an image\n"
      "room 18: warning: column 13 row 9 (Tiled 12, 8) holds 12, drawn like 11 but not in the palette\n"
      "room 21: error: column 3 row 3 (Tiled 2, 2) holds -1, a code without an image\n");
  EXPECT_EQ(checked.err, "2 errors, 3 warnings\n");

  auto json = nlohmann::json::parse(Run(" --json").out);
  ASSERT_EQ(json.size(), 5U);
  // The whole object is compared, so a finding about a room as a whole must carry no column or
  // row.
  EXPECT_EQ(
      json[1],
      nlohmann::json({{"room", 4}, {"severity", "warning"}, {"finding", "22 gems, the sidebar says 23"}}));
  EXPECT_EQ(json[2]["severity"], "error");
  EXPECT_EQ(json[2]["column"], 5);
  EXPECT_EQ(json[2]["row"], 6);
}

TEST_F(Check, AGameFolderThatCannotBeReadIsExit2) {
  std::string file = folder.Read("ZOBA.ROO");
  folder.Write("ZOBA.ROO", file.substr(0, 5000));
  auto checked = Run();
  // 2 sets an unreadable game apart from 1, which stands for findings.
  EXPECT_EQ(checked.exitStatus, 2);
  EXPECT_EQ(checked.err, "zoba check: ZOBA.ROO: the file ends inside room 12 (5000 bytes)\n");
}

}  // namespace
}  // namespace zoba
