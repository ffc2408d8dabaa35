/*
 * Builds the text of the maps, tilesets and world that Tiled opens, and leaves saving it to the
 * caller. Maps and tilesets are grown as XML trees, node by node in the order they are to appear,
 * and turned into text at the end; the world is JSON. A map refers to its two tilesets by file
 * name and first tile id, and the ids in its layers are counted from those. The grid's dimensions
 * and kTilePx set the sizes throughout, so maps, pictures and world positions agree.
 */
#include "tools/zoba/tiled/tmx_writer.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "data/room_tables.h"
#include "tools/zoba/tiled/fixed_properties.h"
#include "tools/zoba/tiled/room_map.h"

namespace zoba {

namespace {

// WorldText takes both a room's column and its row from this.
constexpr int kRoomsAcross = 5;
constexpr const char* kFormatVersion = "1.8";

std::string XmlText(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, " ", pugi::format_default, pugi::encoding_utf8);
  return text.str();
}

// pugixml would write a declaration of its own, but without the encoding, so one is added as the
// first node.
pugi::xml_document WithDeclaration() {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  return document;
}

void AddFixedProperties(pugi::xml_node map, int room) {
  pugi::xml_node properties = map.append_child("properties");
  for (const FixedProperty& fixed : FixedProperties()) {
    pugi::xml_node property = properties.append_child("property");
    // pugixml copies the text it is given, so the temporary strings here and below may end with
    // the statement.
    property.append_attribute("name") = FixedPropertyName(fixed.name).c_str();
    // Tiled takes a property without a type as a string, so an empty type is left out.
    if (!fixed.type.empty()) property.append_attribute("type") = std::string(fixed.type).c_str();
    property.append_attribute("value") = fixed.valueOf(room).c_str();
  }
}

// Row by row, a line a row, as Tiled writes CSV.
std::string CsvOf(const LayerGids& gids) {
  std::string csv = "\n";
  for (std::size_t cell = 0; cell < gids.size(); ++cell) {
    csv += std::to_string(gids[cell]);
    // With 16 columns, cell 15 ends the first row, as 16 % 16 is 0, and gets a comma and a line
    // break. The last cell gets no comma.
    if (cell + 1 < gids.size()) csv += (cell + 1) % data::RoomGrid::kColumns == 0 ? ",\n" : ",";
  }
  return csv + "\n";
}

// The id must differ from those of the map's other layers and stay below its nextlayerid. The
// attribute for locking is written only when it is wanted, as Tiled takes its absence for
// unlocked.
void AddTileLayer(pugi::xml_node map, int id, std::string_view name, const LayerGids& gids, bool locked) {
  pugi::xml_node layer = map.append_child("layer");
  layer.append_attribute("id") = id;
  layer.append_attribute("name") = std::string(name).c_str();
  layer.append_attribute("width") = data::RoomGrid::kColumns;
  layer.append_attribute("height") = data::RoomGrid::kRows;
  if (locked) layer.append_attribute("locked") = 1;
  pugi::xml_node data = layer.append_child("data");
  data.append_attribute("encoding") = "csv";
  data.append_child(pugi::node_pcdata).set_value(CsvOf(gids).c_str());
}

LayerGids RoomGids(const data::RoomGrid& grid) {
  LayerGids gids{};
  for (std::size_t cell = 0; cell < gids.size(); ++cell)
    gids[cell] = kRoomFirstGid + TileIdOf(grid.Cells()[cell]);
  return gids;
}

void AddTilesetReference(pugi::xml_node map, std::uint32_t firstGid, const std::string& file) {
  pugi::xml_node tileset = map.append_child("tileset");
  tileset.append_attribute("firstgid") = firstGid;
  tileset.append_attribute("source") = file.c_str();
}

std::string HexColour(const platform::Rgb& rgb) {
  // Six digits and the closing null need seven. Channels of 255, 0 and 128 give "ff0080".
  char text[8];
  std::snprintf(text, sizeof text, "%02x%02x%02x", rgb.r, rgb.g, rgb.b);
  return text;
}

}  // namespace

std::string RoomMapText(int room, const data::RoomGrid& grid) {
  pugi::xml_document document = WithDeclaration();
  pugi::xml_node map = document.append_child("map");
  map.append_attribute("version") = kFormatVersion;
  map.append_attribute("orientation") = "orthogonal";
  map.append_attribute("renderorder") = "right-down";
  map.append_attribute("width") = data::RoomGrid::kColumns;
  map.append_attribute("height") = data::RoomGrid::kRows;
  map.append_attribute("tilewidth") = kTilePx;
  map.append_attribute("tileheight") = kTilePx;
  map.append_attribute("infinite") = 0;
  // One more than the highest layer id used below, so a layer added in Tiled gets a fresh id.
  // Another layer written here must raise it.
  map.append_attribute("nextlayerid") = 3;
  map.append_attribute("nextobjectid") = 1;
  AddFixedProperties(map, room);
  // The first ids here must be the ones the layers are counted from: kRoomFirstGid is also what
  // RoomGids adds.
  AddTilesetReference(map, kMarkerFirstGid, std::string(kMarkerTilesetFile));
  AddTilesetReference(map, kRoomFirstGid, RoomTilesetFile(data::RoomStyle(room)));
  AddTileLayer(map, 1, kRoomLayerName, RoomGids(grid), false);
  // Tiled draws later layers over earlier ones, so the markers have to follow the room.
  AddTileLayer(map, 2, kMarkerLayerName, MarkerGids(room), true);
  return XmlText(document);
}

// A name's position is its tile's id and its place in the picture, so reordering the names changes
// what the ids in existing maps mean. Ten names at 16 pixels make a picture 160 wide and 16 high.
std::string TilesetText(std::string_view name, std::string_view pictureFile,
                        std::span<const std::string_view> tileNames,
                        std::optional<platform::Rgb> transparent) {
  auto tileCount = static_cast<int>(tileNames.size());
  pugi::xml_document document = WithDeclaration();
  pugi::xml_node tileset = document.append_child("tileset");
  tileset.append_attribute("version") = kFormatVersion;
  tileset.append_attribute("name") = std::string(name).c_str();
  tileset.append_attribute("tilewidth") = kTilePx;
  tileset.append_attribute("tileheight") = kTilePx;
  tileset.append_attribute("tilecount") = tileCount;
  tileset.append_attribute("columns") = tileCount;
  pugi::xml_node image = tileset.append_child("image");
  image.append_attribute("source") = std::string(pictureFile).c_str();
  // Without a transparent colour the attribute is left out altogether.
  if (transparent) image.append_attribute("trans") = HexColour(*transparent).c_str();
  image.append_attribute("width") = tileCount * kTilePx;
  image.append_attribute("height") = kTilePx;
  // After the picture, where Tiled writes them.
  for (std::size_t id = 0; id < tileNames.size(); ++id) {
    pugi::xml_node tile = tileset.append_child("tile");
    tile.append_attribute("id") = static_cast<unsigned>(id);
    tile.append_attribute("type") = std::string(tileNames[id]).c_str();
  }
  return XmlText(document);
}

// Places are in pixels and rooms count from 1, hence the room - 1. Room 7 is 6 % 5 = 1 across and
// 6 / 5 = 1 down, which puts a 16x12 map of 16-pixel tiles at x 256, y 192.
std::string WorldText() {
  nlohmann::ordered_json maps = nlohmann::ordered_json::array();
  for (int room = 1; room <= data::kRoomCount; ++room) {
    maps.push_back({{"fileName", MapFileName(room)},
                    {"height", data::RoomGrid::kRows * kTilePx},
                    {"width", data::RoomGrid::kColumns * kTilePx},
                    {"x", (room - 1) % kRoomsAcross * data::RoomGrid::kColumns * kTilePx},
                    {"y", (room - 1) / kRoomsAcross * data::RoomGrid::kRows * kTilePx}});
  }
  // ordered_json keeps the keys in the order given here, where plain json would sort them.
  nlohmann::ordered_json world{{"maps", maps}, {"onlyShowAdjacentMaps", false}, {"type", "world"}};
  return world.dump(4) + "\n";
}

}  // namespace zoba
