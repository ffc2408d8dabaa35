#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/zoba/tiled/tiled_map.h"

namespace zoba {

// What a tileset of a room's map is to the import: one the export wrote for the room
// (the markers, the room's style) or any other, known by its file or its picture and
// never by its place in the map.
enum class TilesetRole : std::uint8_t { Markers, Room, Other };

// The tilesets of a room's map, by their first global tile ids.
class MapTilesets {
 public:
  MapTilesets(std::vector<TiledTileset> tilesets, char style);

  // Tiled numbers a map's tilesets one after another from 1 by their tile counts, so a
  // first tile id set by hand would read the cells as other tiles; each is a fault.
  std::vector<MapFault> NumberingFaults() const;

  struct Tile {
    const TiledTileset* tileset;
    TilesetRole role;
    std::uint32_t id;
  };
  // The tile of a global tile id that is neither 0 nor flipped; nothing when no tileset
  // holds it.
  std::optional<Tile> TileOf(std::uint32_t gid) const;

 private:
  std::vector<TiledTileset> tilesets_;
  std::vector<TilesetRole> roles_;
};

// A tileset as a fault names it: its name, or its file.
std::string TilesetLabel(const TiledTileset& tileset);

}  // namespace zoba
