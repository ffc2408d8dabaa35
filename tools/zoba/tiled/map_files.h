#pragma once

#include <string>
#include <vector>

#include "tools/zoba/tiled/room_map.h"

namespace zoba {

// The rooms of an import's source: an export folder (the maps of its world), a .world
// file, or one .tmx map. Every map is read and checked before any is returned; the
// first fault is a ToolError naming the file, and the cell where it applies.
std::vector<RoomMap> ReadRoomMaps(const std::string& source);

}  // namespace zoba
