/*
 * Checks that a room map saved as JSON gives the same room whichever way its cells are stored, and
 * that damaged or foreign maps are refused with a fitting message. Each test builds a map around a
 * layer, turns it into text and sends it through the parser and then the room reader, with
 * tilesets served from memory. Faults come back in two ways, thrown when the map cannot be read or
 * listed in the reading, and the tests accept either.
 */
#include "tools/zoba/tiled/tmj_reader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/tools/zoba/tiled/layer_encoding.h"
#include "tools/zoba/tiled/room_map_reader.h"

namespace zoba {
namespace {

using Json = nlohmann::json;

// The export numbers the two marker tiles first, then the room's codes.
constexpr std::uint32_t kFloor = 3;

// Room 7, of style 1, as Tiled saves it as JSON; its tilesets external in either format.
Json MapJson(const Json& roomLayer) {
  // The markers sit at indexes 111 and 112, which are column 16 row 7 and column 1 row 8.
  std::vector<std::uint32_t> markers(192, 0);
  markers[16 * 6 + 15] = 1;
  markers[16 * 7] = 2;
  Json room = roomLayer;
  // Adds what the layer formats have in common, so a caller passes only the data and, where
  // needed, its encoding and compression.
  room.update({{"name", "room"}, {"type", "tilelayer"}, {"width", 16}, {"height", 12}});
  // The JSON library makes an object of a brace list whose items are all pairs starting with a
  // string, and an array of other lists. The extra braces around the property and the tilesets are
  // what keep those arrays.
  return {{"type", "map"},
          {"orientation", "orthogonal"},
          {"infinite", false},
          {"width", 16},
          {"height", 12},
          {"tilewidth", 16},
          {"tileheight", 16},
          {"properties", {{{"name", "room (fixed by the game)"}, {"type", "int"}, {"value", 7}}}},
          {"tilesets",
           {{{"firstgid", 1}, {"source", "markers.tsx"}}, {{"firstgid", 3}, {"source", "style1.tsj"}}}},
          {"layers",
           {room,
            {{"name", "markers"}, {"type", "tilelayer"}, {"width", 16}, {"height", 12}, {"data", markers}}}}};
}

// The callback stands in for the disk: it answers with one tileset as JSON and one as XML, so a
// single map covers both formats, and an unknown name throws as a missing file.
MapReading Read(const std::string& text) {
  TiledMap map = ParseTmjMap(text, [](const std::string& source) -> std::string {
    if (source == "style1.tsj")
      return R"({"type": "tileset", "name": "room style 1", "tilecount": 13, "image": "style1.png"})";
    if (source == "markers.tsx")
      return R"(<tileset name="markers" tilecount="2"><image source="markers.png"/></tileset>)";
    throw MapFault("the tileset " + source + ": no such file");
  });
  return ReadRoomMap(map, std::nullopt);
}

TEST(TmjReader, EveryLayerFormatGivesTheSameCells) {
  // Id 4 is code 1, as codes start at id 3. The exceptions are an erased cell, which must read as
  // 0, the code -1 at 3 + 65535 = 65538, and the highest code with an image, 12, in the last cell.
  std::vector<std::uint32_t> gids(192, kFloor + 1);
  gids[0] = 0;
  gids[3] = kFloor + 0xFFFF;  // -1
  gids[191] = kFloor + 12;
  std::vector<Json> layers{{{"data", gids}}};
  for (const char* compression : {"", "zlib", "gzip"}) {
    layers.push_back({{"data", testing_support::Base64Layer(gids, compression)},
                      {"encoding", "base64"},
                      {"compression", compression}});
  }
  for (const Json& layer : layers) {
    MapReading room = Read(MapJson(layer).dump());
    // The message is evaluated only when the check fails, so reading the first fault of an empty
    // list never happens.
    ASSERT_TRUE(room.faults.empty()) << room.faults[0].what();
    EXPECT_EQ(room.room, 7);
    EXPECT_EQ(room.grid.Cells()[0], 0) << layer.dump();
    EXPECT_EQ(room.grid.Cells()[1], 1);
    EXPECT_EQ(room.grid.Cells()[3], -1);
    EXPECT_EQ(room.grid.Cells()[191], 12);
  }
}

TEST(TmjReader, RefusesWhatIsNotATiledJsonMapAndTellsTheFaultsOfOne) {
  std::vector<std::uint32_t> gids(192, kFloor);
  std::string whole = MapJson({{"data", gids}}).dump();
  Json noLayers = MapJson({{"data", gids}});
  noLayers.erase("layers");
  std::vector<Json> flipped{{{"data", gids}}};
  // Sets the horizontal flip flag on a floor tile. The tile itself is valid, so the flag alone
  // must cause the fault.
  flipped[0]["data"][5] = 0x80000000U | kFloor;
  struct Case {
    std::string map;
    std::string told;
  };
  // Each text must be the start of the message. The number 9e994 is too large for a double, which
  // the JSON library reports as an error although the text is well formed; it must come out as a
  // fault of the map like the cut-off file.
  const std::vector<Case> cases{
      {whole.substr(0, whole.size() / 2), "the map is not whole JSON"},
      {R"({"type": "map", "width": 9e994})", "the map is not whole JSON"},
      {R"({"type": "tileset"})", "not a Tiled JSON map"},
      {noLayers.dump(), "not a Tiled JSON map ("},
      {MapJson({{"data", std::vector<int>{3, 3}}}).dump(), "the layer holds 2 cells, not 192"},
      {MapJson({{"data", std::vector<int>(192, -3)}}).dump(), "not a tile id in the layer"},
      {MapJson({{"data", "KLUv/Q=="}, {"encoding", "base64"}, {"compression", "zstd"}}).dump(),
       "layer data compressed with \"zstd\""},
      {MapJson(flipped[0]).dump(), "a flipped or rotated tile"},
  };
  for (const Case& fault : cases) {
    // Stays empty when the map reads without a fault, and then the search for the expected text
    // fails, so a map wrongly accepted fails the test.
    std::string told;
    try {
      MapReading reading = Read(fault.map);
      if (!reading.faults.empty()) told = reading.faults[0].what();
    } catch (const MapFault& error) {
      told = error.what();
    }
    EXPECT_EQ(told.find(fault.told), 0U) << told;
  }
}

}  // namespace
}  // namespace zoba
