#pragma once

#include <string>
#include <string_view>

#include "tools/zoba/tiled/tiled_map.h"

namespace zoba {

// A map in Tiled's JSON format (.tmj) as Tiled writes it, its tilesets external (TSX or
// JSON) or embedded; text that is not such a map is a MapFault.
TiledMap ParseTmjMap(std::string_view text, const TilesetReader& readTileset);

// A JSON tileset's (.tsj) name, picture and tile count; `what` names it in a fault.
TiledTileset ParseTsjTileset(std::string_view text, const std::string& what);

}  // namespace zoba
