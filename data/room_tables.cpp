/*
 * Looks up a room's constants by its number: room 3 takes gem characters 4 and 5, "55".
 */
#include "data/room_tables.h"

#include <cstddef>

namespace data {

char RoomStyle(int room) { return kRoomStyleTable.at(static_cast<std::size_t>(room - 1)); }

std::string_view GemCountText(int room) {
  return kGemCountTable.substr(static_cast<std::size_t>(2 * (room - 1)), 2);
}

}  // namespace data
