#pragma once

#include <cstdint>

#include "data/game_file_names.h"
#include "data/room_grid.h"
#include "platform/files.h"

namespace data {

// Room n's 192 cells start at this byte offset; the lead-in before room 1 and the two
// tail bytes after every room belong to the game and are never touched.
constexpr std::int64_t RoomCellsOffset(int room) { return 386 * static_cast<std::int64_t>(room) + 9; }

// Cells past the end of a short file read as 0. The 384 bytes come with one read: nothing
// else touches the file meanwhile, so it gives what 192 reads of a cell would.
void ReadRoom(platform::Files& files, int room, RoomGrid& grid);
// Writes the 192 cells one at a time, then puts them on stable storage before the
// save can be reported.
void WriteRoom(platform::Files& files, int room, const RoomGrid& grid);
// Writes only the cells where after differs from before, one at a time, then puts them
// on stable storage: whatever stops the writes, every cell holds its old value or its new.
void WriteChangedCells(platform::Files& files, int room, const RoomGrid& before, const RoomGrid& after);

}  // namespace data
