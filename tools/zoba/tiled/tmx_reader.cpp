#include "tools/zoba/tiled/tmx_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "data/room_tables.h"

namespace zoba {

namespace {

// The top four bits of a global tile id flip or rotate the tile.
constexpr std::uint32_t kTransformBits = 0xF0000000U;

struct TilesetRange {
  std::uint32_t firstGid;
  std::string name;
};

std::optional<long long> Integer(const char* text) {
  std::string_view digits(text);
  long long value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

void Require(bool holds, const std::string& fault) {
  if (!holds) throw MapFault(fault);
}

void RequireValue(pugi::xml_node node, const char* attribute, bool holds, const std::string& expected,
                  const std::string& what) {
  std::string value = node.attribute(attribute).value();
  Require(holds, what + " " + attribute + " is " + (value.empty() ? "missing" : value) + ", not " + expected);
}

void RequireNumber(pugi::xml_node node, const char* attribute, long long expected, const std::string& what) {
  RequireValue(node, attribute, Integer(node.attribute(attribute).value()) == expected,
               std::to_string(expected), what);
}

pugi::xml_document Parsed(std::string_view text, const std::string& what) {
  pugi::xml_document document;
  pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  Require(static_cast<bool>(result), what + " is not whole XML (" + result.description() + " at byte " +
                                         std::to_string(result.offset) + ")");
  return document;
}

void CheckShape(pugi::xml_node map) {
  RequireValue(map, "orientation", std::string_view(map.attribute("orientation").value()) == "orthogonal",
               "orthogonal", "the map's");
  Require(map.attribute("infinite").as_int(0) == 0, "the map is infinite, not of a fixed size");
  RequireNumber(map, "width", data::RoomGrid::kColumns, "the map's");
  RequireNumber(map, "height", data::RoomGrid::kRows, "the map's");
  RequireNumber(map, "tilewidth", kTilePx, "the map's");
  RequireNumber(map, "tileheight", kTilePx, "the map's");
}

int RoomNumber(pugi::xml_node map) {
  pugi::xml_node property = map.child("properties").find_child_by_attribute("property", "name", "room");
  Require(static_cast<bool>(property), "the map has no property \"room\"");
  std::optional<long long> room = Integer(property.attribute("value").value());
  Require(room && *room >= 1 && *room <= data::kRoomCount, std::string("the property \"room\" is ") +
                                                               property.attribute("value").value() +
                                                               ", not a room 1 to 25");
  return static_cast<int>(*room);
}

std::string TilesetName(pugi::xml_node tileset, const TilesetReader& readTileset) {
  std::string source = tileset.attribute("source").value();
  if (source.empty()) return tileset.attribute("name").value();
  std::string what = "the tileset " + source;
  pugi::xml_document external = Parsed(readTileset(source), what);
  pugi::xml_node root = external.child("tileset");
  Require(static_cast<bool>(root), what + " is not a tileset");
  return root.attribute("name").value();
}

// The map's tilesets by their first global tile id.
std::vector<TilesetRange> Tilesets(pugi::xml_node map, const TilesetReader& readTileset) {
  std::vector<TilesetRange> tilesets;
  for (pugi::xml_node tileset : map.children("tileset")) {
    std::optional<long long> firstGid = Integer(tileset.attribute("firstgid").value());
    Require(firstGid && *firstGid >= 1 && *firstGid <= kTransformBits,
            std::string("a tileset has the first tile id ") + tileset.attribute("firstgid").value());
    tilesets.push_back({static_cast<std::uint32_t>(*firstGid), TilesetName(tileset, readTileset)});
  }
  std::sort(tilesets.begin(), tilesets.end(),
            [](const TilesetRange& a, const TilesetRange& b) { return a.firstGid < b.firstGid; });
  return tilesets;
}

bool IsRoomTileset(std::string_view name) {
  return name == RoomTilesetName('0') || name == RoomTilesetName('1');
}

data::TileCode CodeOfGid(std::uint32_t gid, const std::vector<TilesetRange>& tilesets, std::size_t cell) {
  if (gid == 0) return 0;
  if ((gid & kTransformBits) != 0) throw MapFault("a flipped or rotated tile", cell);
  auto after =
      std::upper_bound(tilesets.begin(), tilesets.end(), gid,
                       [](std::uint32_t id, const TilesetRange& range) { return id < range.firstGid; });
  if (after == tilesets.begin())
    throw MapFault("the tile id " + std::to_string(gid) + " is of no tileset", cell);
  const TilesetRange& tileset = *(after - 1);
  if (!IsRoomTileset(tileset.name)) {
    throw MapFault("a tile of the tileset \"" + tileset.name + "\", not of a room tileset", cell);
  }
  std::uint32_t id = gid - tileset.firstGid;
  if (id >= kTileIdCount) throw MapFault("the tile id " + std::to_string(id) + " is not a cell value", cell);
  return CodeOfTileId(id);
}

pugi::xml_node RoomLayer(pugi::xml_node map) {
  pugi::xml_node found;
  for (pugi::xml_node layer : map.children("layer")) {
    if (std::string_view(layer.attribute("name").value()) != kRoomLayerName) continue;
    Require(!found, "the map has two tile layers named \"room\"");
    found = layer;
  }
  Require(static_cast<bool>(found), "the map has no tile layer named \"room\"");
  RequireNumber(found, "width", data::RoomGrid::kColumns, "the layer's");
  RequireNumber(found, "height", data::RoomGrid::kRows, "the layer's");
  return found;
}

}  // namespace

RoomMap ReadRoomMap(std::string_view text, const TilesetReader& readTileset) {
  pugi::xml_document document = Parsed(text, "the map");
  pugi::xml_node map = document.child("map");
  Require(static_cast<bool>(map), "not a TMX map");
  CheckShape(map);
  RoomMap room{RoomNumber(map), {}};
  std::vector<TilesetRange> tilesets = Tilesets(map, readTileset);
  pugi::xml_node data = RoomLayer(map).child("data");
  Require(!data.child("chunk"), "the room layer is in chunks, as an infinite map's");
  std::vector<std::uint32_t> gids =
      DecodeLayerData(data.attribute("encoding").value(), data.attribute("compression").value(),
                      data.child_value(), data::RoomGrid::kCells);
  for (std::size_t cell = 0; cell < gids.size(); ++cell)
    room.grid.Cells()[cell] = CodeOfGid(gids[cell], tilesets, cell);
  return room;
}

}  // namespace zoba
