/*
 * Checks the reading of room maps in Tiled's XML format: the cell values in each supported
 * encoding, the recognition of tilesets, the wording of faults, and the notes on edits that are
 * left out. Small builders put together a complete valid map, and the cases then swap its layer
 * data, its tilesets or a piece of its text. The text goes through the parser and the room reader,
 * with external tilesets served from memory. A fault makes the map unusable, while a note on
 * something not imported leaves the room readable.
 */
#include "tools/zoba/tiled/tmx_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/zoba/tiled/layer_encoding.h"
#include "tools/zoba/folder/cell_name.h"
#include "tools/zoba/tiled/room_map_reader.h"

namespace zoba {
namespace {

using testing_support::Base64Layer;
using testing_support::CsvLayer;

// The export numbers the two marker tiles first, then the room's codes.
constexpr std::uint32_t kFloor = 3;

// Writes a whole tileset file. The picture size stays 16 by 16 whatever the tile count, so the
// count attribute is the only place that tells how many tiles there are.
std::string TilesetText(const std::string& name, int tileCount, const std::string& picture) {
  return R"(<?xml version="1.0"?><tileset name=")" + name +
         R"(" tilewidth="16" tileheight="16" tilecount=")" + std::to_string(tileCount) +
         R"("><image source=")" + picture + R"(" width="16" height="16"/></tileset>)";
}

// Cell values that test the 16 bits: an erased cell, images, no image, the extremes.
std::vector<std::uint32_t> SampleGids() {
  // The ids run from 3 to 65538 and cover the 16 bits of a code. Up to 0x7FFF the offset from 3 is
  // the code itself; from 0x8000 on it is the code plus 65536, so 3 + 0x8000 = 32771 reads as
  // -32768. Code 13 is the first one past the 13 pictures and must be kept all the same.
  std::vector<std::uint32_t> gids(192, kFloor + 1);
  gids[0] = 0;
  gids[1] = kFloor + 12;
  gids[2] = kFloor + 13;
  gids[3] = kFloor + 0xFFFF;  // -1
  gids[4] = kFloor + 0x8000;  // -32768
  gids[191] = kFloor + 0x7FFF;
  return gids;
}

// Tiled numbers tilesets one after another: the markers have two tiles, ids 1 and 2, so the room
// tiles start at 3.
constexpr const char* kOurTilesets =
    R"(<tileset firstgid="1" source="markers.tsx"/><tileset firstgid="3" source="style1.tsx"/>)";

// Room 7, of style 1, with its markers where the export puts them.
std::string MapText(const std::string& data, const std::string& tilesets = kOurTilesets,
                    const std::string& moreLayers = "") {
  // Column 16 row 7 and column 1 row 8. They have to match the markers of the game's room 7, or
  // readings of an unchanged map would carry a note about the markers layer.
  std::vector<std::uint32_t> markers(192, 0);
  markers[16 * 6 + 15] = 1;
  markers[16 * 7] = 2;
  // Two of the raw strings are delimited with a tilde because the property name ends in a bracket
  // followed by a quote, which would close a plain raw string early.
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="16" height="12" tilewidth="16" )"
         R"~(tileheight="16" infinite="0">
 <properties><property name="room (fixed by the game)" type="int" value="7"/></properties>
 )~" + tilesets +
         R"(
 <layer id="1" name="room" width="16" height="12">
  )" + data +
         R"(
 </layer>
 <layer id="2" name="markers" width="16" height="12" locked="1"><data encoding="csv">)" +
         CsvLayer(markers) + "</data></layer>\n" + moreLayers + "</map>\n";
}

std::string CsvData(const std::vector<std::uint32_t>& gids) {
  return R"(<data encoding="csv">)" + CsvLayer(gids) + "</data>";
}

std::string Base64Data(const std::vector<std::uint32_t>& gids, const std::string& compression) {
  // Without a compression the attribute is left out altogether.
  std::string attribute = compression.empty() ? "" : R"( compression=")" + compression + R"(")";
  return R"(<data encoding="base64")" + attribute + ">" + Base64Layer(gids, compression) + "</data>";
}

// Parses and then reads the room, with both tilesets coming from memory. The style tileset counts
// 13 tiles, codes 0 to 12, and a source that is not known here throws, which the missing tileset
// case relies on.
MapReading Read(const std::string& text) {
  TiledMap map = ParseTmxMap(text, [](const std::string& source) -> std::string {
    if (source == "style1.tsx") return TilesetText("room style 1", 13, "style1.png");
    if (source == "markers.tsx") return TilesetText("markers", 2, "markers.png");
    throw MapFault("the tileset " + source + ": no such file");
  });
  return ReadRoomMap(map, std::nullopt);
}

// Every fault of a map as the import tells it, a line each; a map that cannot be read at
// all is one line.
std::string FaultsOf(const std::string& text) {
  std::string told;
  try {
    // The list is a member of the temporary reading, which the loop keeps alive until it ends. A
    // fault that belongs to a cell gets the cell's name in front.
    for (const MapFault& fault : Read(text).faults)
      told += (fault.Cell() ? CellName(*fault.Cell()) + ": " : "") + fault.what() + "\n";
  } catch (const MapFault& fault) {
    // Replaces the text instead of adding to it, as a thrown fault means that there is no reading
    // to list faults from.
    told = std::string(fault.what()) + "\n";
  }
  return told;
}

TEST(TmxReader, EveryLayerFormatGivesTheSameCells) {
  std::vector<std::uint32_t> gids = SampleGids();
  for (const std::string& data :
       {CsvData(gids), Base64Data(gids, ""), Base64Data(gids, "zlib"), Base64Data(gids, "gzip")}) {
    MapReading room = Read(MapText(data));
    // Comparing the fault text with nothing, and not just testing for an empty list, makes a
    // failure print what was wrong.
    ASSERT_EQ(FaultsOf(MapText(data)), "");
    EXPECT_EQ(room.room, 7);
    const auto& cells = room.grid.Cells();
    EXPECT_EQ(cells[0], 0) << data;
    EXPECT_EQ(cells[1], 12);
    EXPECT_EQ(cells[2], 13);
    EXPECT_EQ(cells[3], -1);
    EXPECT_EQ(cells[4], -32768);
    EXPECT_EQ(cells[5], 1);
    EXPECT_EQ(cells[191], 32767);
    // The markers in the map are the game's own, so there is nothing to report as left out.
    EXPECT_TRUE(room.notImported.empty());
  }
}

// The second tileset is called "walls" but is accepted as the room's, since its picture is
// style1.png: for an embedded tileset the picture counts and not the name. Id 3 + 9 = 12 then
// reads as code 9.
TEST(TmxReader, TakesEmbeddedTilesetsByTheirPicturesAsTiledNumbersThem) {
  std::vector<std::uint32_t> gids(192, 0);
  gids[10] = 3 + 9;
  MapReading room = Read(MapText(CsvData(gids), R"(
    <tileset firstgid="1" name="markers" tilewidth="16" tileheight="16" tilecount="2">
      <image source="markers.png" width="32" height="16"/></tileset>
    <tileset firstgid="3" name="walls" tilewidth="16" tileheight="16" tilecount="13">
      <image source="style1.png" width="208" height="16"/></tileset>)"));
  EXPECT_TRUE(room.faults.empty());
  EXPECT_EQ(room.grid.Cells()[10], 9);
}

// Only the first match is changed, so the searched text must be long enough to hit the right
// element. Text that does not occur makes replace throw, which stops the test.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// Cells count from 0, row by row: cell 17 is column 2 row 2 and cell 191 is column 16 row 12. The
// others hold the floor, which is a real tile id and not an empty cell.
std::vector<std::uint32_t> WithCell(std::size_t cell, std::uint32_t gid) {
  std::vector<std::uint32_t> gids(192, kFloor);
  gids[cell] = gid;
  return gids;
}

// The expected text is compared with the start of the told faults. Where it ends in a line break,
// the line must end there too.
struct Fault {
  std::string map;
  std::string told;
};

TEST(TmxReader, TellsEveryFaultOfAMapThatIsNotOneOfOurRoomsWithTheCellOrTheLayer) {
  std::vector<std::uint32_t> floor(192, kFloor);
  std::string whole = MapText(CsvData(floor));
  // Both flags, horizontal on cell 17 and diagonal on cell 5, lie on tiles that are otherwise
  // valid. The faults are expected in the order of the cells, so cell 5, set second, is told
  // first.
  std::vector<std::uint32_t> twoFlips = WithCell(17, 0x80000003U);
  twoFlips[5] = 0x20000004U;
  // The foreign tileset follows the room's 13 tiles, so it starts at 3 + 13 = 16. Its two cells
  // must give one fault that names the first, cell 20, and counts both.
  std::vector<std::uint32_t> forest = WithCell(20, 16 + 4);
  forest[30] = 16;
  // Erasing cell 40 leaves 191 tiles. The floor tiles count too, because in an extra layer any
  // tile that is not empty is one too many.
  std::string layerWithTwoTiles =
      R"(<layer id="3" name="Tile Layer 2" width="16" height="12"><data encoding="csv">)" +
      CsvLayer(WithCell(40, 0)) + "</data></layer>";
  // Some expected values follow from counting. With the 13 room tiles first, the next tileset must
  // start at 1 + 13 = 14. Binary data needs four bytes a cell, 192 * 4 = 768. In the style 0 case
  // cell 0 holds id 4 and the rest id 3, all of that tileset, hence 192 cells in one fault. A
  // layer inside a group is an extra one even when it is named "room".
  const std::vector<Fault> faults{
      {MapText(CsvData(twoFlips)),
       "column 6 row 1 (Tiled 5, 0): a flipped or rotated tile\ncolumn 2 row 2 (Tiled 1, 1): a flipped or "
       "rotated "
       "tile\n"},
      {MapText(CsvData(WithCell(191, 1))),
       "column 16 row 12 (Tiled 15, 11): a tile of the tileset \"markers\", not of a room tileset\n"},
      {MapText(CsvData(WithCell(0, 3)), ""),
       "column 1 row 1 (Tiled 0, 0): the tile id 3 is of no tileset\n"},  // and each cell after it
      // A first tile id set by hand would read every cell as another code.
      {MapText(
           CsvData(floor),
           R"(<tileset firstgid="1" source="style1.tsx"/><tileset firstgid="65537" source="markers.tsx"/>)"),
       "the tileset \"markers\" starts at tile id 65537, where Tiled numbers it 14"},
      {MapText(CsvData(floor),
               R"(<tileset firstgid="1" source="markers.tsx"/><tileset firstgid="10" source="style1.tsx"/>)"),
       "the tileset \"room style 1\" starts at tile id 10, where Tiled numbers it 3: a first tile id set by "
       "hand "
       "reads cells as other tiles\n"},
      {MapText(CsvData(forest),
               std::string(kOurTilesets) + R"(<tileset firstgid="16" name="forest" tilecount="8">
         <image source="forest.png"/></tileset>)"),
       "column 5 row 2 (Tiled 4, 1): a tile of the tileset \"forest\", not one the export wrote for this "
       "room (2 "
       "cells use it)\n"},
      // Room 7 is of style 1.
      {MapText(
           CsvData(WithCell(0, 4)),
           R"(<tileset firstgid="1" source="markers.tsx"/><tileset firstgid="3" name="room style 0" tilecount="13"><image source="style0.png"/></tileset>)"),
       "column 1 row 1 (Tiled 0, 0): a tile of the tileset \"room style 0\", not one the export wrote for "
       "this room "
       "(192 cells use it)\n"},
      {MapText(CsvData(floor), kOurTilesets, layerWithTwoTiles),
       "the layer \"Tile Layer 2\" holds 191 tiles the game cannot have, the first at column 1 row 1 (Tiled "
       "0, 0): "
       "paint the room in the layer \"room\" only\n"},
      {MapText(CsvData(floor), kOurTilesets,
               R"(<group name="g"><layer name="room" width="16" height="12"><data encoding="csv">)" +
                   CsvLayer(floor) + "</data></layer></group>"),
       "the layer \"room\" holds 192 tiles the game cannot have"},
      {MapText(CsvData(floor), kOurTilesets,
               R"(<objectgroup name="Objects"><object id="1" x="3" y="4"/></objectgroup>)"),
       "the layer \"Objects\" shows objects or a picture the game cannot have\n"},
      {MapText(CsvData(floor), kOurTilesets,
               R"(<layer name="broken" width="16" height="12"><data encoding="csv">1,2</data></layer>)"),
       "the layer \"broken\": the layer holds 2 cells, not 192\n"},
      {MapText(CsvData(WithCell(0, 1)), R"(<tileset firstgid="1" source="gone.tsx"/>)"),
       "the tileset gone.tsx: no such file\n"},
      {whole.substr(0, whole.size() / 2), "the map is not whole XML"},
      {R"(<map width="16"/>)", "the map's orientation is missing, not orthogonal\n"},
      {Replaced(Replaced(whole, "orthogonal", "isometric"), R"(width="16" height="12" tilewidth)",
                R"(width="17" height="12" tilewidth)"),
       "the map's orientation is isometric, not orthogonal\nthe map's width is 17, not 16\n"},
      {Replaced(whole, R"(tileheight="16")", R"(tileheight="8")"), "the map's tileheight is 8, not 16\n"},
      {Replaced(whole, R"(infinite="0")", R"(infinite="1")"), "the map is infinite"},
      {Replaced(whole, R"(value="7")", R"(value="26")"), "the property \"room\" is 26, not a room 1 to 25\n"},
      {Replaced(whole, R"(name="room" width="16")", R"(name="room" width="15")"),
       "the layer's width is 15, not 16\n"},
      {Replaced(whole, R"(name="room" width="16")", R"(name="floor" width="16")"),
       "the map has no tile layer named \"room\"\nthe layer \"floor\" holds 192 tiles"},
      {Replaced(whole, R"~(<property name="room (fixed by the game)" type="int" value="7"/>)~", ""),
       "the map has no property \"room\"\n"},
      {MapText(R"(<data encoding="csv">3,3,3</data>)"), "the layer holds 3 cells, not 192\n"},
      {MapText(R"(<data encoding="csv">3,x,3</data>)"),
       "column 2 row 1 (Tiled 1, 0): not a tile id in the CSV\n"},
      {MapText(R"(<data encoding="base64" compression="zstd">KLUv/Q==</data>)"),
       "layer data compressed with \"zstd\""},
      {MapText(R"(<data><tile gid="1"/></data>)"), "layer data as XML tiles"},
      {MapText(R"(<data encoding="base64">AAAA*AAA</data>)"), "the layer data is not base64\n"},
      {MapText(R"(<data encoding="base64">AQAAAA==</data>)"), "the layer data holds 4 bytes, not 768\n"},
      {MapText(R"(<data encoding="base64" compression="zlib">)" + Base64Layer(floor, "zlib").substr(0, 20) +
               "</data>"),
       "the layer data is not whole zlib data\n"},
      {MapText(R"(<data encoding="csv"><chunk x="0" y="0" width="16" height="16">1</chunk></data>)"),
       "the layer is in chunks"},
  };
  for (const Fault& fault : faults) {
    std::string told = FaultsOf(fault.map);
    // A map that gives no fault yields an empty text, in which nothing is found, so that fails as
    // well.
    EXPECT_EQ(told.find(fault.told), 0U) << told;
  }
}

TEST(TmxReader, ChangedFixedPropertiesAndMarkersAreToldAndTheRoomStillReads) {
  std::vector<std::uint32_t> gids(192, kFloor);
  std::string map = MapText(CsvData(gids));
  // The gems are added with the value the game has, and only the style differs, so one note is
  // expected. The game's value is shown as 04 further down, yet 4 is not a change: the two are
  // compared as numbers.
  map = Replaced(
      map, R"(</properties>)",
      R"~(<property name="gems" value="4"/><property name="style (fixed by the game)" value="0"/></properties>)~");
  EXPECT_EQ(Read(map).notImported,
            std::vector<std::string>{"style is fixed at 1 by the game; the change to 0 is not imported"});
  map = Replaced(map, R"(<property name="gems" value="4"/>)", R"(<property name="gems" value="5"/>)");
  // The room layer comes first but its data starts with 3, so the first match is the markers
  // layer, whose first cell is empty. Painting it makes exactly one changed cell.
  map = Replaced(map, "<data encoding=\"csv\">\n0",
                 "<data encoding=\"csv\">\n2");  // a marker painted at column 1 row 1
  MapReading reading = Read(map);
  // All three edits are notes and not faults, so the room can still be imported.
  EXPECT_TRUE(reading.faults.empty());
  EXPECT_EQ(reading.notImported,
            (std::vector<std::string>{
                "style is fixed at 1 by the game; the change to 0 is not imported",
                "gems is fixed at 04 by the game; the change to 5 is not imported",
                "the markers layer is the game's, for orientation only; the change to 1 cell is "
                "not imported"}));
}

}  // namespace
}  // namespace zoba
