/*
 * Checks a parsed Tiled map as one of the game's rooms and fills a grid with its cell values. The
 * checks run in stages: shape, room number and tileset numbering each end the reading when they
 * fail, because the later ones depend on them. After that the room layer, the other layers and the
 * markers are all looked at, adding to one shared reading. Faults bar the import, while changes to
 * markers and fixed properties are only told.
 */
#include "tools/zoba/tiled/room_map_reader.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "data/room_tables.h"
#include "tools/zoba/folder/cell_name.h"
#include "tools/zoba/tiled/fixed_properties.h"
#include "tools/zoba/tiled/map_tilesets.h"

namespace zoba {

namespace {

// The top four bits of a global tile id flip or rotate the tile.
constexpr std::uint32_t kTransformBits = 0xF0000000U;

// Compares text, not numbers, so a width of "016" does not pass for "16"; an empty value is told
// as missing.
void RequireValue(const std::string& value, const std::string& expected, const std::string& what,
                  std::vector<MapFault>& faults) {
  if (value == expected) return;
  faults.emplace_back(what + " is " + (value.empty() ? "missing" : value) + ", not " + expected);
}

std::vector<MapFault> ShapeFaults(const TiledMap& map) {
  std::vector<MapFault> faults;
  RequireValue(map.orientation, "orthogonal", "the map's orientation", faults);
  if (map.infinite) faults.emplace_back("the map is infinite, not of a fixed size");
  RequireValue(map.width, std::to_string(data::RoomGrid::kColumns), "the map's width", faults);
  RequireValue(map.height, std::to_string(data::RoomGrid::kRows), "the map's height", faults);
  RequireValue(map.tileWidth, std::to_string(kTilePx), "the map's tilewidth", faults);
  RequireValue(map.tileHeight, std::to_string(kTilePx), "the map's tileheight", faults);
  return faults;
}

std::optional<int> RoomOfProperty(const TiledMap& map, std::vector<MapFault>& faults) {
  std::optional<std::string> value = FixedPropertyValue(map, "room");
  if (!value) {
    faults.emplace_back("the map has no property \"room\"");
    return std::nullopt;
  }
  int room = 0;
  auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), room);
  // The whole text must be a number: "7x" stops before its end, and a number too large for an int
  // sets the error.
  if (error != std::errc{} || end != value->data() + value->size() || room < 1 || room > data::kRoomCount) {
    faults.emplace_back("the property \"room\" is " + *value + ", not a room 1 to 25");
    return std::nullopt;
  }
  return room;
}

// A layer inside a group does not count, even under the right name; it is then judged as any other
// layer.
bool IsOurLayer(const TiledLayer& layer, std::string_view name) {
  return layer.isTileLayer && !layer.nested && layer.name == name;
}

const TiledLayer* LayerNamed(const TiledMap& map, std::string_view name) {
  for (const TiledLayer& layer : map.layers) {
    if (IsOurLayer(layer, name)) return &layer;
  }
  return nullptr;
}

std::string CellsText(std::size_t count) { return std::to_string(count) + (count == 1 ? " cell" : " cells"); }

// The tiles of other tilesets are told once a tileset, at the first cell that uses it.
struct OtherTiles {
  std::size_t firstCell;
  std::size_t cells;
};

// Turns the global tile ids of the room layer into cell values. A cell that cannot be read gets 0
// and a fault, and the reading goes on, so all bad cells are told at once.
class RoomLayerReader {
 public:
  RoomLayerReader(const MapTilesets& tilesets, MapReading& reading)
      : tilesets_(tilesets), reading_(reading) {}

  // Each id is written to the grid cell of the same index, so the caller must have checked the
  // layer's size and data first.
  void Read(const std::vector<std::uint32_t>& gids) {
    for (std::size_t cell = 0; cell < gids.size(); ++cell)
      reading_.grid.Cells()[cell] = CodeOf(gids[cell], cell);
    // Told after the scan, when the number of cells that use each tileset is known.
    for (const auto& [tileset, tiles] : others_) {
      reading_.faults.emplace_back("a tile of the tileset " + TilesetLabel(*tileset) +
                                       ", not one the export wrote for this room (" + CellsText(tiles.cells) +
                                       " use" + (tiles.cells == 1 ? "s" : "") + " it)",
                                   tiles.firstCell);
    }
  }

 private:
  data::TileCode CodeOf(std::uint32_t gid, std::size_t cell) {
    if (gid == 0) return 0;
    // This must come before the lookup: the high bits make the id larger than any normal start, so
    // it would fall in the last tileset and be told as something else.
    if ((gid & kTransformBits) != 0) return Fault("a flipped or rotated tile", cell);
    std::optional<MapTilesets::Tile> tile = tilesets_.TileOf(gid);
    if (!tile) return Fault("the tile id " + std::to_string(gid) + " is of no tileset", cell);
    if (tile->role == TilesetRole::Markers)
      return Fault("a tile of the tileset " + TilesetLabel(*tile->tileset) + ", not of a room tileset", cell);
    if (tile->role == TilesetRole::Other) {
      // Only the first use sets the cell, as try_emplace leaves an existing entry alone; each use
      // then adds one to the count.
      auto [found, added] = others_.try_emplace(tile->tileset, OtherTiles{cell, 0});
      ++found->second.cells;
      return 0;
    }
    // The ids 0 to 65535 are the 16-bit cell values. With the room's tileset starting at 3, the
    // global id 15 is code 12, while 65539 gives 65536, which the cast would wrap to 0.
    if (tile->id >= kTileIdCount)
      return Fault("the tile id " + std::to_string(tile->id) + " is not a cell value", cell);
    return CodeOfTileId(tile->id);
  }

  data::TileCode Fault(const std::string& what, std::size_t cell) {
    reading_.faults.emplace_back(what, cell);
    return 0;
  }

  const MapTilesets& tilesets_;
  MapReading& reading_;
  std::map<const TiledTileset*, OtherTiles> others_;
};

void ReadRoomLayer(const TiledMap& map, const MapTilesets& tilesets, MapReading& reading) {
  const TiledLayer* layer = LayerNamed(map, kRoomLayerName);
  if (layer == nullptr) {
    reading.faults.emplace_back("the map has no tile layer named \"room\"");
    return;
  }
  // Both sizes are checked before leaving, so a layer wrong in width and height gets two faults.
  std::size_t before = reading.faults.size();
  RequireValue(layer->width, std::to_string(data::RoomGrid::kColumns), "the layer's width", reading.faults);
  RequireValue(layer->height, std::to_string(data::RoomGrid::kRows), "the layer's height", reading.faults);
  if (reading.faults.size() > before) return;
  if (layer->dataFault) {
    reading.faults.push_back(*layer->dataFault);
    return;
  }
  RoomLayerReader(tilesets, reading).Read(layer->gids);
}

bool IsTile(std::uint32_t gid) { return gid != 0; }

// What a layer beside the room and the markers shows that the game cannot have.
std::optional<std::string> ShownBeside(const TiledLayer& layer) {
  std::string named = "the layer \"" + layer.name + "\"";
  if (!layer.isTileLayer) {
    if (!layer.showsSomething) return std::nullopt;
    return named + " shows objects or a picture the game cannot have";
  }
  if (layer.dataFault) return named + ": " + layer.dataFault->what();
  auto first = std::find_if(layer.gids.begin(), layer.gids.end(), IsTile);
  // An empty extra layer does no harm and is let through.
  if (first == layer.gids.end()) return std::nullopt;
  auto tiles = std::count_if(first, layer.gids.end(), IsTile);
  return named + " holds " + std::to_string(tiles) + (tiles == 1 ? " tile" : " tiles") +
         " the game cannot have, the first at " +
         CellName(static_cast<std::size_t>(first - layer.gids.begin())) +
         ": paint the room in the layer \"room\" only";
}

// Tiled shows every layer; the game has only the room.
void CheckOtherLayers(const TiledMap& map, MapReading& reading) {
  const TiledLayer* room = LayerNamed(map, kRoomLayerName);
  const TiledLayer* markers = LayerNamed(map, kMarkerLayerName);
  for (const TiledLayer& layer : map.layers) {
    // Compared by address, not by name: a second layer called "room" is not the one that was read,
    // so tiles in it are a fault instead of being silently lost.
    if (&layer == room || &layer == markers) continue;
    if (std::optional<std::string> fault = ShownBeside(layer)) reading.faults.emplace_back(*fault);
  }
}

// The markers are the game's: a change to their layer is told, never imported.
void CheckMarkers(const TiledMap& map, const MapTilesets& tilesets, MapReading& reading) {
  const TiledLayer* layer = LayerNamed(map, kMarkerLayerName);
  if (layer == nullptr) return;
  LayerGids expected = MarkerGids(reading.room);
  std::size_t changed = 0;
  for (std::size_t cell = 0; cell < expected.size(); ++cell) {
    // Data shorter than the room reads as empty cells, so a marker that is gone counts as a
    // change.
    std::uint32_t gid = cell < layer->gids.size() ? layer->gids[cell] : 0;
    std::optional<MapTilesets::Tile> tile = gid == 0 ? std::nullopt : tilesets.TileOf(gid);
    // The role and the id within the tileset are compared, not the global id, so a marker still
    // matches when its tileset starts elsewhere. An expected id of 2 stands for tile 1, the second
    // marker.
    bool same = expected[cell] == 0 ? gid == 0
                                    : tile && tile->role == TilesetRole::Markers &&
                                          tile->id == expected[cell] - kMarkerFirstGid;
    changed += same ? 0 : 1;
  }
  // Damaged or wrongly sized data is told as at least one changed cell, even when the cells that
  // could be compared agree.
  if (layer->dataFault || layer->gids.size() != expected.size()) changed = std::max<std::size_t>(changed, 1);
  if (changed == 0) return;
  reading.notImported.push_back("the markers layer is the game's, for orientation only; the change to " +
                                CellsText(changed) + " is not imported");
}

}  // namespace

MapReading ReadRoomMap(const TiledMap& map, std::optional<int> roomOfFileName) {
  MapReading reading;
  reading.faults = ShapeFaults(map);
  if (!reading.faults.empty()) return reading;
  // The file name wins, and the property is then not needed: a map without it can still be
  // imported under a name such as room07.tmx.
  std::optional<int> room = roomOfFileName ? roomOfFileName : RoomOfProperty(map, reading.faults);
  if (!room) return reading;
  // Set before the remaining checks, so that a reading with faults still says which room it is;
  // the markers check also needs it.
  reading.room = *room;
  MapTilesets tilesets(map.tilesets, data::RoomStyle(*room));
  // Assigning loses nothing, since the reading gets this far only without faults. Wrong numbering
  // ends it, because each cell could then be taken for another tile.
  reading.faults = tilesets.NumberingFaults();
  if (!reading.faults.empty()) return reading;
  ReadRoomLayer(map, tilesets, reading);
  CheckOtherLayers(map, reading);
  CheckMarkers(map, tilesets, reading);
  std::vector<std::string> changes = FixedPropertyChanges(map, *room);
  // Put in front, so the property changes are told before the markers line.
  reading.notImported.insert(reading.notImported.begin(), changes.begin(), changes.end());
  return reading;
}

}  // namespace zoba
