/*
 * Moves one room's cells between a RoomGrid and the room file, which must already be open under
 * its number. Seek positions count from 1, hence the + 1 on each offset.
 */
#include "data/room_file.h"

namespace data {

void ReadRoom(platform::Files& files, int room, RoomGrid& grid) {
  files.SeekByte(kRoomFileNumber, RoomCellsOffset(room) + 1);
  files.ReadWords(kRoomFileNumber, grid.Cells());
}

void WriteRoom(platform::Files& files, int room, const RoomGrid& grid) {
  files.SeekByte(kRoomFileNumber, RoomCellsOffset(room) + 1);
  for (TileCode cell : grid.Cells()) files.WriteWord(kRoomFileNumber, cell);
  files.Flush(kRoomFileNumber);
}

void WriteChangedCells(platform::Files& files, int room, const RoomGrid& before, const RoomGrid& after) {
  for (std::size_t cell = 0; cell < before.Cells().size(); ++cell) {
    if (before.Cells()[cell] == after.Cells()[cell]) continue;
    // Each cell takes two bytes: index 3 of room 2 is at 781 + 6 + 1 = 788.
    files.SeekByte(kRoomFileNumber, RoomCellsOffset(room) + 2 * static_cast<std::int64_t>(cell) + 1);
    files.WriteWord(kRoomFileNumber, after.Cells()[cell]);
  }
  files.Flush(kRoomFileNumber);
}

}  // namespace data
