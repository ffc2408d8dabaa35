// zoba rooms: the rooms as text and JSON.
#include <gtest/gtest.h>

#include <sstream>

#include "data/room_image.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"
#include "tests/tools/zoba/rooms/room_file_fixture.h"

namespace zoba {
namespace {

using testing_support::RunZoba;

using ZobaRooms = RoomFileFolder;

TEST_F(ZobaRooms, TextReadsBackToTheSameCells) {
  std::vector<std::uint8_t> rooms = PatternRoomFile();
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
    std::string style, gemsWord, gems;
    text >> word >> style >> gemsWord >> gems;
    data::RoomGrid expected = data::RoomFromBytes(rooms, room);
    for (data::TileCode cell : expected.Cells()) {
      int code = 0;
      text >> code;
      ASSERT_EQ(code, cell) << "room " << room;
    }
  }
  auto one = RunZoba("rooms --room 2 --json" + Dir());
  EXPECT_EQ(one.exitStatus, 0);
  EXPECT_NE(one.out.find("\"room\": 2"), std::string::npos);
  EXPECT_NE(one.out.find("-1234"), std::string::npos);
}

}  // namespace
}  // namespace zoba
