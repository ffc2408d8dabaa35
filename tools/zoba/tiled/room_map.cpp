/*
 * Builds the names of the map, tileset and picture files and the expected markers layer, which the
 * import compares with the layer it reads.
 */
#include "tools/zoba/tiled/room_map.h"

#include "draw/room_markers.h"

namespace zoba {

std::string MapFileName(int room) {
  std::string digits = std::to_string(room);
  return "room" + std::string(digits.size() < 2 ? 1 : 0, '0') + digits + ".tmx";
}

std::string RoomTilesetName(char style) { return std::string("room style ") + style; }

std::string RoomTilesetFile(char style) { return std::string("style") + style + ".tsx"; }

std::string TilesetPictureFile(std::string_view tilesetFile) {
  std::string_view stem = tilesetFile.substr(0, tilesetFile.rfind('.'));
  return std::string(stem) + ".png";
}

LayerGids MarkerGids(int room) {
  LayerGids gids{};
  for (const draw::MarkerPlacement& marker : draw::MarkersOf(room)) {
    std::uint32_t tile = marker.slot == draw::kFirstMarkerSlot ? 0 : 1;
    // Rows and columns count from 1 and cells run row by row from 0: row 2, column 3 is cell 16 *
    // 1 + 2 = 18.
    gids[static_cast<std::size_t>(data::RoomGrid::kColumns * (marker.row - 1) + marker.column - 1)] =
        kMarkerFirstGid + tile;
  }
  return gids;
}

}  // namespace zoba
