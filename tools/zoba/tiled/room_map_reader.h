#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/zoba/tiled/room_map.h"
#include "tools/zoba/tiled/tiled_map.h"

namespace zoba {

// A map checked as one of our rooms, every fault of it found.
struct MapReading {
  // 0 when the map does not say which room it is.
  int room = 0;
  data::RoomGrid grid;
  // Each keeps the map from being imported: the cell where it applies, if one.
  std::vector<MapFault> faults;
  // What the map changed and the import leaves alone, a line each.
  std::vector<std::string> notImported;
};

// A room from a Tiled map: an orthogonal, finite map of 16x12 tiles of 16 pixels, a tile
// layer "room" whose tiles come from the tileset the export wrote for the room's style
// (external or embedded, as Tiled numbers them) and are not flipped or rotated; an
// erased cell is code 0. Tiles or objects in any other layer are faults; changes to
// the markers layer and the fixed properties are told and not imported. The room is
// the one its file is named after, else the map's property "room".
MapReading ReadRoomMap(const TiledMap& map, std::optional<int> roomOfFileName);

}  // namespace zoba
