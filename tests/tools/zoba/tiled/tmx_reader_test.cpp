#include "tools/zoba/tiled/tmx_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/zoba/tiled/layer_encoding.h"

namespace zoba {
namespace {

using testing_support::Base64Layer;
using testing_support::CsvLayer;

constexpr const char* kRoomTileset =
    R"(<?xml version="1.0"?><tileset name="room style 1" tilewidth="16" tileheight="16" tilecount="13"/>)";

// Cell values that test the 16 bits: an erased cell, images, no image, the extremes.
std::vector<std::uint32_t> SampleGids() {
  std::vector<std::uint32_t> gids(192, 1);
  gids[0] = 0;
  gids[1] = 1 + 12;
  gids[2] = 1 + 13;
  gids[3] = 1 + 0xFFFF;  // -1
  gids[4] = 1 + 0x8000;  // -32768
  gids[191] = 1 + 0x7FFF;
  return gids;
}

std::string MapText(const std::string& data, const std::string& mapAttributes = "",
                    const std::string& tilesets = R"(<tileset firstgid="1" source="style1.tsx"/>)") {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="16" height="12" tilewidth="16" )"
         R"(tileheight="16" infinite="0" )" +
         mapAttributes + R"(>
 <properties><property name="room" type="int" value="7"/></properties>
 )" + tilesets +
         R"(
 <tileset firstgid="65537" name="markers" tilewidth="16" tileheight="16" tilecount="2"/>
 <layer id="1" name="room" width="16" height="12">
  )" + data +
         R"(
 </layer>
 <layer id="2" name="markers" width="16" height="12" locked="1"><data encoding="csv">)" +
         CsvLayer(std::vector<std::uint32_t>(192, 0)) + R"(</data></layer>
</map>
)";
}

std::string CsvData(const std::vector<std::uint32_t>& gids) {
  return R"(<data encoding="csv">)" + CsvLayer(gids) + "</data>";
}

std::string Base64Data(const std::vector<std::uint32_t>& gids, const std::string& compression) {
  std::string attribute = compression.empty() ? "" : R"( compression=")" + compression + R"(")";
  return R"(<data encoding="base64")" + attribute + ">" + Base64Layer(gids, compression) + "</data>";
}

RoomMap Read(const std::string& text) {
  return ReadRoomMap(text, [](const std::string& source) -> std::string {
    if (source == "style1.tsx") return kRoomTileset;
    throw MapFault("the tileset " + source + ": no such file");
  });
}

TEST(TmxReader, EveryLayerFormatGivesTheSameCells) {
  std::vector<std::uint32_t> gids = SampleGids();
  for (const std::string& data :
       {CsvData(gids), Base64Data(gids, ""), Base64Data(gids, "zlib"), Base64Data(gids, "gzip")}) {
    RoomMap room = Read(MapText(data));
    EXPECT_EQ(room.room, 7);
    const auto& cells = room.grid.Cells();
    EXPECT_EQ(cells[0], 0) << data;
    EXPECT_EQ(cells[1], 12);
    EXPECT_EQ(cells[2], 13);
    EXPECT_EQ(cells[3], -1);
    EXPECT_EQ(cells[4], -32768);
    EXPECT_EQ(cells[5], 0);
    EXPECT_EQ(cells[191], 32767);
  }
}

TEST(TmxReader, TakesAnEmbeddedTilesetAtAnyFirstId) {
  std::vector<std::uint32_t> gids(192, 0);
  gids[10] = 100 + 9;
  RoomMap room = Read(MapText(CsvData(gids), "", R"(<tileset firstgid="100" name="room style 0" tilewidth="16"
      tileheight="16" tilecount="13"><image source="style0.png" width="208" height="16"/></tileset>)"));
  EXPECT_EQ(room.grid.Cells()[10], 9);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

struct Fault {
  std::string map;
  std::string message;
};

std::vector<std::uint32_t> WithCell(std::size_t cell, std::uint32_t gid) {
  std::vector<std::uint32_t> gids(192, 1);
  gids[cell] = gid;
  return gids;
}

TEST(TmxReader, RefusesWhatIsNotOneOfOurRoomsWithTheCauseAndTheCell) {
  std::vector<std::uint32_t> gids(192, 1);
  std::string csv = CsvData(gids);
  std::string whole = MapText(csv);
  const std::vector<Fault> faults{
      {MapText(CsvData(WithCell(17, 0x80000003U))), "column 2 row 2: a flipped or rotated tile"},
      {MapText(CsvData(WithCell(5, 0x20000001U))), "column 6 row 1: a flipped or rotated tile"},
      {MapText(CsvData(WithCell(191, 65537))),
       "column 16 row 12: a tile of the tileset \"markers\", not of a room tileset"},
      {MapText(CsvData(WithCell(0, 3)), "", R"(<tileset firstgid="5" source="style1.tsx"/>)"),
       "column 1 row 1: the tile id 3 is of no tileset"},
      {MapText(CsvData(WithCell(0, 1)), "", R"(<tileset firstgid="1" source="gone.tsx"/>)"),
       "the tileset gone.tsx: no such file"},
      {MapText(CsvData(WithCell(0, 1)), "", R"(<tileset firstgid="1" name="forest"/>)"),
       "a tile of the tileset \"forest\", not of a room tileset"},
      {whole.substr(0, whole.size() / 2), "the map is not whole XML"},
      {R"(<map width="16"/>)", "the map's orientation is missing, not orthogonal"},
      {Replaced(whole, "orthogonal", "isometric"), "the map's orientation is isometric, not orthogonal"},
      {Replaced(whole, R"(width="16")", R"(width="17")"), "the map's width is 17, not 16"},
      {Replaced(whole, R"(tileheight="16")", R"(tileheight="8")"), "the map's tileheight is 8, not 16"},
      {Replaced(whole, R"(infinite="0")", R"(infinite="1")"), "the map is infinite"},
      {Replaced(whole, R"(value="7")", R"(value="26")"), "the property \"room\" is 26"},
      {Replaced(whole, R"(name="room" width="16")", R"(name="room" width="15")"), "the layer's width is 15"},
      {Replaced(whole, R"(name="room" width="16")", R"(name="floor" width="16")"),
       "no tile layer named \"room\""},
      {Replaced(whole, R"(<property name="room" type="int" value="7"/>)", ""),
       "the map has no property \"room\""},
      {MapText(R"(<data encoding="csv">1,2,3</data>)"), "the layer holds 3 cells, not 192"},
      {MapText(R"(<data encoding="csv">1,x,3</data>)"), "column 2 row 1: not a tile id in the CSV"},
      {MapText(R"(<data encoding="base64" compression="zstd">KLUv/Q==</data>)"), "compressed with \"zstd\""},
      {MapText(R"(<data><tile gid="1"/></data>)"), "layer data as XML tiles"},
      {MapText(R"(<data encoding="base64">AAAA*AAA</data>)"), "the layer data is not base64"},
      {MapText(R"(<data encoding="base64">AQAAAA==</data>)"), "the layer data holds 4 bytes, not 768"},
      {MapText(R"(<data encoding="base64" compression="zlib">)" + Base64Layer(gids, "zlib").substr(0, 20) +
               "</data>"),
       "not whole zlib data"},
      {MapText(R"(<data encoding="csv"><chunk x="0" y="0" width="16" height="16">1</chunk></data>)"),
       "in chunks"},
  };
  for (const Fault& fault : faults) {
    try {
      Read(fault.map);
      ADD_FAILURE() << "read: " << fault.message;
    } catch (const MapFault& error) {
      std::string told = (error.Cell() ? "column " + std::to_string(*error.Cell() % 16 + 1) + " row " +
                                             std::to_string(*error.Cell() / 16 + 1) + ": "
                                       : "") +
                         error.what();
      EXPECT_NE(told.find(fault.message), std::string::npos) << told;
    }
  }
}

}  // namespace
}  // namespace zoba
