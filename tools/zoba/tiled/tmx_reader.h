#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tools/zoba/tiled/room_map.h"
#include "tools/zoba/tiled/tmx_layer_data.h"

namespace zoba {

// The text of an external tileset, given the source its map names; a tileset that
// cannot be read is a MapFault.
using TilesetReader = std::function<std::string(const std::string& source)>;

// A room from the text of a TMX map as Tiled writes it. Checked whole: an orthogonal,
// finite map of 16x12 tiles of 16 pixels with its room number, a tile layer named
// "room" whose tiles all come from a room tileset (external or embedded) and are not
// flipped or rotated; an erased cell is code 0. Any other layer is left alone.
// Anything else is a MapFault, with the cell where it applies.
RoomMap ReadRoomMap(std::string_view text, const TilesetReader& readTileset);

}  // namespace zoba
