// zoba rooms: the rooms as text and JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "data/room_image.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"
#include "tests/tools/zoba/rooms/room_file_fixture.h"

namespace zoba {
namespace {

using testing_support::RunZoba;

using ZobaRooms = RoomFileFolder;

// The text is read back with >>, so line breaks and column widths are free to change, but the
// order of the words and numbers is not.
TEST_F(ZobaRooms, TextReadsBackToTheSameCells) {
  std::vector<std::uint8_t> rooms = PatternRoomFile();
  // A negative code of several digits checks that the sign survives and that neighbouring numbers
  // do not run together.
  SetCell(rooms, 2, 3, 4, -1234);
  folder.Write("ZOBA.ROO", rooms);
  auto result = RunZoba("rooms" + Dir());
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  std::istringstream text(result.out);
  for (int room = 1; room <= 25; ++room) {
    std::string word;
    int number = 0;
    text >> word >> number;
    ASSERT_EQ(word, "room");
    ASSERT_EQ(number, room);
    // These four words complete the room's heading and must be taken off the stream before the
    // cells; their values are not compared here.
    std::string style, gemsWord, gems;
    text >> word >> style >> gemsWord >> gems;
    data::RoomGrid expected = data::RoomFromBytes(rooms, room);
    for (data::TileCode cell : expected.Cells()) {
      int code = 0;
      text >> code;
      // Stops at the first wrong cell, since a missing or extra number would shift the ones after
      // it.
      ASSERT_EQ(code, cell) << "room " << room;
    }
  }
}

// Numbers as numbers: room 7's style 1 and its gem count 04 of the sidebar.
TEST_F(ZobaRooms, JsonGivesEveryValueAsANumber) {
  std::vector<std::uint8_t> rooms = PatternRoomFile();
  SetCell(rooms, 7, 3, 4, -1234);
  folder.Write("ZOBA.ROO", rooms);
  auto one = RunZoba("rooms --room 7 --json" + Dir());
  ASSERT_EQ(one.exitStatus, 0) << one.err;
  // One room still comes as an array of rooms, hence at(0), which throws if the array is empty.
  nlohmann::json room = nlohmann::json::parse(one.out).at(0);
  EXPECT_EQ(room["room"], 7);
  EXPECT_EQ(room["style"], 1);
  EXPECT_EQ(room["gems"], 4);
  // The cells are rows of columns counted from 0, so column 3 row 4 is [3][2].
  EXPECT_EQ(room["cells"][3][2], -1234);
  EXPECT_EQ(room["cells"].size(), 12U);
  // A gem count left as the text "04" would show up as a quote followed by 0.
  EXPECT_EQ(RunZoba("rooms --json" + Dir()).out.find("\"0"), std::string::npos);  // no number as text
}

}  // namespace
}  // namespace zoba
