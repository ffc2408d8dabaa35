#pragma once

#include <string>
#include <vector>

#include "tools/zoba/tiled/room_map.h"

namespace zoba {

// The rooms of an import's source, every map read and checked.
struct RoomMaps {
  std::vector<RoomMap> rooms;
  // A line a fault, naming the file and the cell or layer: any fault keeps every room
  // from being imported.
  std::vector<std::string> faults;
  // A line for each change that the maps made and the import leaves alone, naming the room.
  std::vector<std::string> notImported;
};

// The source is an export folder (the maps of its world), a .world file, or one map, TMX
// or JSON. A world that names a .tmx map takes the .tmj of the same name when only that
// one is there, as Tiled leaves a world after a map is saved as JSON; with both there,
// which one holds the room is a fault. A source that cannot be read at all is a ToolError.
RoomMaps ReadRoomMaps(const std::string& source);

}  // namespace zoba
