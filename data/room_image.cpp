/*
 * Converts between a room's cells and their little-endian bytes in memory, finding a room by the
 * same offset as the reads and writes of the open file.
 */
#include "data/room_image.h"

#include "data/room_file.h"

namespace data {

namespace {
constexpr std::size_t kRoomBytes = 2 * RoomGrid::kCells;
}

bool HoldsWholeRoom(std::span<const std::uint8_t> file, int room) {
  // Room 1 starts at offset 395, so it needs at least 779 bytes.
  return file.size() >= static_cast<std::size_t>(RoomCellsOffset(room)) + kRoomBytes;
}

RoomGrid RoomFromBytes(std::span<const std::uint8_t> file, int room) {
  RoomGrid grid;
  auto offset = static_cast<std::size_t>(RoomCellsOffset(room));
  for (std::size_t cell = 0; cell < grid.Cells().size(); ++cell) {
    std::size_t at = offset + 2 * cell;
    // Each half is checked alone: a file that ends between them keeps the low byte and takes 0 as
    // the high one.
    unsigned low = at < file.size() ? file[at] : 0U;
    unsigned high = at + 1 < file.size() ? file[at + 1] : 0U;
    grid.Cells()[cell] = static_cast<TileCode>(low | (high << 8));
  }
  return grid;
}

void PutRoomBytes(const RoomGrid& grid, std::span<std::uint8_t, 2 * RoomGrid::kCells> bytes) {
  for (std::size_t cell = 0; cell < grid.Cells().size(); ++cell) {
    // Made unsigned before it is split: -2 becomes 0xFFFE and is stored as FE FF.
    auto word = static_cast<std::uint16_t>(grid.Cells()[cell]);
    bytes[2 * cell] = static_cast<std::uint8_t>(word & 0xFF);
    bytes[2 * cell + 1] = static_cast<std::uint8_t>(word >> 8);
  }
}

}  // namespace data
