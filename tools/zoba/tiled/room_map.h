#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/room_grid.h"

namespace zoba {

// How the rooms look as Tiled maps: one map a room, its cells a tile layer whose tile
// ids are the cell values, and a locked layer with the room's markers above it.
inline constexpr std::string_view kRoomLayerName = "room";
inline constexpr std::string_view kMarkerLayerName = "markers";
inline constexpr std::string_view kWorldFileName = "zoba.world";
inline constexpr std::string_view kMarkerTilesetName = "markers";
inline constexpr std::string_view kMarkerTilesetFile = "markers.tsx";
inline constexpr int kTilePx = 16;

// The marker tiles come first. Every 16-bit cell value is a tile id of the room's
// tileset, those without an image included, and Tiled numbers a map's tilesets anew
// from their tile counts when it saves: only the last tileset of a map can hold ids
// beyond its pictures without running into the next one.
inline constexpr std::uint32_t kMarkerFirstGid = 1;

// The tiles' names as the help text calls them, which Tiled shows as each tile's type:
// the codes 0 to 12 of a room tileset, and the two markers.
inline constexpr std::array<std::string_view, 13> kTileNames{"floor",
                                                             "wall",
                                                             "gem",
                                                             "boulder",
                                                             "key",
                                                             "door",
                                                             "spikes",
                                                             "ghost",
                                                             "invisible wall",
                                                             "false wall",
                                                             "earth",
                                                             "bat",
                                                             "bat starting the other way"};
inline constexpr std::array<std::string_view, 2> kMarkerTileNames{"start", "exit"};
inline constexpr int kMarkerTileCount = static_cast<int>(kMarkerTileNames.size());
inline constexpr std::uint32_t kRoomFirstGid = kMarkerFirstGid + kMarkerTileCount;
inline constexpr std::uint32_t kTileIdCount = 1U << 16U;

// A cell value as a tile id and back: the 16 bits as they stand.
constexpr std::uint32_t TileIdOf(data::TileCode code) { return static_cast<std::uint16_t>(code); }
constexpr data::TileCode CodeOfTileId(std::uint32_t id) { return static_cast<data::TileCode>(id); }

// "room01.tmx" to "room25.tmx".
std::string MapFileName(int room);
// The tileset of a room style, '0' or '1': its name in the maps and its file.
std::string RoomTilesetName(char style);
std::string RoomTilesetFile(char style);
// The picture of a tileset file.
std::string TilesetPictureFile(std::string_view tilesetFile);

// The markers layer of a room as the export writes it: the first marker is tile 0 of
// the marker tileset, the second tile 1.
using LayerGids = std::array<std::uint32_t, data::RoomGrid::kCells>;
LayerGids MarkerGids(int room);

// One room as a map gives it.
struct RoomMap {
  int room = 0;
  data::RoomGrid grid;
};

}  // namespace zoba
