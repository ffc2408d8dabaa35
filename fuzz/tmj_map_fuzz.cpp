// Any bytes as a JSON map (.tmj), its external tilesets our own: a room, or faults that name
// the cause, never anything else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/zoba/tiled/room_map_reader.h"
#include "tools/zoba/tiled/tmj_reader.h"

namespace {

constexpr std::string_view kRoomTileset =
    R"(<?xml version="1.0"?><tileset name="room style 0" tilewidth="16" tileheight="16" tilecount="13"/>)";
constexpr std::string_view kMarkerTileset =
    R"(<?xml version="1.0"?><tileset name="markers" tilewidth="16" tileheight="16" tilecount="2"/>)";

std::string TilesetText(const std::string& source) {
  if (source == "style0.tsx" || source == "style1.tsx") return std::string(kRoomTileset);
  if (source == "markers.tsx") return std::string(kMarkerTileset);
  throw zoba::MapFault("the tileset " + source + ": no such file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    zoba::TiledMap map =
        zoba::ParseTmjMap(std::string_view(reinterpret_cast<const char*>(data), size), TilesetText);
    zoba::MapReading room = zoba::ReadRoomMap(map, std::nullopt);
    if (room.faults.empty() && (room.room < 1 || room.room > 25)) __builtin_trap();
  } catch (const zoba::MapFault&) {
  }
  return 0;
}
