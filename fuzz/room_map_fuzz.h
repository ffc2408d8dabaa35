#pragma once
// What the fuzz targets of Tiled's map formats share: any bytes as a map of that format,
// its external tilesets our own, give a room or faults that name the cause, never
// anything else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/zoba/tiled/room_map_reader.h"
#include "tools/zoba/tiled/tiled_map.h"

namespace fuzz {

inline std::string OurTilesetText(const std::string& source) {
  constexpr std::string_view kRoomTileset =
      R"(<?xml version="1.0"?><tileset name="room style 0" tilewidth="16" tileheight="16" tilecount="13"/>)";
  constexpr std::string_view kMarkerTileset =
      R"(<?xml version="1.0"?><tileset name="markers" tilewidth="16" tileheight="16" tilecount="2"/>)";
  if (source == "style0.tsx" || source == "style1.tsx") return std::string(kRoomTileset);
  if (source == "markers.tsx") return std::string(kMarkerTileset);
  throw zoba::MapFault("the tileset " + source + ": no such file");
}

using MapParser = zoba::TiledMap (*)(std::string_view text, const zoba::TilesetReader& readTileset);

inline void ReadAnyRoomMap(MapParser parse, const std::uint8_t* data, std::size_t size) {
  try {
    zoba::TiledMap map = parse(std::string_view(reinterpret_cast<const char*>(data), size), OurTilesetText);
    zoba::MapReading room = zoba::ReadRoomMap(map, std::nullopt);
    if (room.faults.empty() && (room.room < 1 || room.room > 25)) __builtin_trap();
  } catch (const zoba::MapFault&) {
  }
}

}  // namespace fuzz
