/*
 * Builds room files in memory for the room tests and overwrites single cells in them, so that a
 * test knows the codes it later looks for.
 */
#include "tests/tools/zoba/rooms/room_file_fixture.h"

#include "data/room_file.h"

namespace zoba {

namespace {
constexpr std::size_t kWholeFileBytes = 386 * 25 + 9 + 384 + 2;
}

std::vector<std::uint8_t> PatternRoomFile() {
  std::vector<std::uint8_t> bytes(kWholeFileBytes);
  // Byte 14 becomes 1 and byte 15 becomes 0; as 7 is odd, the nonzero bytes fall in low and high
  // halves of cells alike.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<std::uint8_t>(i % 7 == 0 ? i % 13 : 0);
  return bytes;
}

void SetCell(std::vector<std::uint8_t>& file, int room, int column, int row, std::int16_t code) {
  // Column and row count from 1: column 3 row 4 lies 2 * (48 + 2) = 100 bytes into the room's
  // cells.
  auto at = static_cast<std::size_t>(data::RoomCellsOffset(room) + 2 * (16 * (row - 1) + (column - 1)));
  // Low byte first: -1234 is 0xFB2E, stored as 2E FB.
  file[at] = static_cast<std::uint8_t>(code & 0xFF);
  file[at + 1] = static_cast<std::uint8_t>((code >> 8) & 0xFF);
}

}  // namespace zoba
