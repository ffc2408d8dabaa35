#pragma once

#include <string_view>

namespace data {

inline constexpr int kRoomCount = 25;

// The style of each room, "0" or "1": which of two images codes 1, 8 and 9 take.
inline constexpr std::string_view kRoomStyleTable = "0000011111000011111100000";
// Two digits a room, shown as they stand as the room's gem count.
inline constexpr std::string_view kGemCountTable = "17325523355704290817071616101915001204070812131009";

// Rooms count from 1 to 25.
char RoomStyle(int room);
std::string_view GemCountText(int room);

}  // namespace data
