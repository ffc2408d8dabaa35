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

}  // namespace data
