#pragma once

#include <string>
#include <string_view>

#include "tools/zoba/tiled/tiled_map.h"

namespace zoba {

// A TMX map as Tiled writes it, its tilesets external (TSX or JSON) or embedded; text
// that is not a TMX map is a MapFault.
TiledMap ParseTmxMap(std::string_view text, const TilesetReader& readTileset);

// A TSX tileset's name, picture and tile count; `what` names it in a fault.
TiledTileset ParseTsxTileset(std::string_view text, const std::string& what);

}  // namespace zoba
