#include "tools/zoba/tiled/room_map.h"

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

}  // namespace zoba
