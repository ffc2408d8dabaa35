// Edits that Tiled shows and the game cannot have, made in the maps and saved by Tiled
// itself: each is told, none is dropped without a word.
#include <gtest/gtest.h>

#include "tests/tools/zoba/rooms/every_code_game.h"
#include "tests/tools/zoba/tiled/layer_encoding.h"
#include "tests/tools/zoba/tiled/tiled_fixture.h"

namespace zoba {
namespace {

using testing_support::CsvLayer;

// Tiled keeps flips in the top bits of a tile id, so a flag is OR-ed onto the id and leaves the
// tile number below it intact.
constexpr std::uint32_t kFlippedAcross = 0x80000000U;
constexpr std::uint32_t kFlippedDown = 0x40000000U;

// Layer > New > Tile Layer, with these tiles.
void AddTileLayer(const std::string& map, const std::string& name, const std::vector<std::uint32_t>& gids) {
  // The new layer goes in last, before the closing tag, so the room and the markers keep the
  // indexes 0 and 1 that SetTileLayer counts by.
  ReplaceInFile(map, "</map>",
                "<layer id=\"3\" name=\"" + name + "\" width=\"16\" height=\"12\"><data encoding=\"csv\">" +
                    CsvLayer(gids) + "</data></layer>\n</map>");
}

// Column and row count from 1 as in the messages: column 4 row 6 is index 16 * 5 + 3 = 83.
std::size_t Cell(int column, int row) { return static_cast<std::size_t>(16 * (row - 1) + column - 1); }

// Four maps are edited and the folder is imported once. The good edit in room 3 must be held back
// by the faults in rooms 2, 4 and 9, and the faults must be told together rather than one a run.
TEST_F(Tiled, ASecondLayerAnAddedTilesetAndFlipsAreToldForEveryMapAtOnce) {
  std::string before = folder.Read("ZOBA.ROO");
  Export();
  std::vector<std::uint32_t> room3 = GidsOf(RoomOf(before, 3));
  room3[0] = kFirstRoomGid + 4;  // a good edit in the same run is not written either
  SetTileLayer(MapPath(3), room3);
  std::vector<std::uint32_t> gem(192, 0);
  // Gid 5 is code 2, the gem; the rest of the layer is 0, which means no tile.
  gem[Cell(4, 6)] = kFirstRoomGid + 2;
  AddTileLayer(MapPath(2), "Tile Layer 2", gem);
  // Room 4 is of style 0: the wall of style 1 painted from a tileset added to the map.
  ReplaceInFile(MapPath(4), " <layer", " <tileset firstgid=\"16\" source=\"style1.tsx\"/>\n <layer");
  std::vector<std::uint32_t> room4 = GidsOf(RoomOf(before, 4));
  // The added tileset starts at gid 16, so its tile 1, the wall, is gid 17. Two cells use it, to
  // show that they are told in one message with a count.
  room4[Cell(3, 3)] = 16 + 1;
  room4[Cell(4, 3)] = 16 + 1;
  SetTileLayer(MapPath(4), room4);
  std::vector<std::uint32_t> room9 = GidsOf(RoomOf(before, 9));
  room9[Cell(3, 4)] |= kFlippedAcross;
  room9[Cell(5, 4)] |= kFlippedDown;
  SetTileLayer(MapPath(9), room9);
  // Tiled writes these maps back under their own names, so the import reads Tiled's output and not
  // the text edited above.
  auto saved = SaveThroughTiled({MapPath(2), MapPath(4), MapPath(9)});
  ASSERT_EQ(saved.exitStatus, 0) << saved.err;

  auto imported = Import(out);
  EXPECT_EQ(imported.exitStatus, 2);
  // Each flipped cell has its own line, while the two foreign tiles of room 4 share one: 1 + 1 + 2
  // = 4 faults. Places are given from 1, with Tiled's from 0 in brackets.
  EXPECT_EQ(imported.err,
            "zoba import: " + MapPath(2) +
                ": the layer \"Tile Layer 2\" holds 1 tile the game cannot have, the first at "
                "column 4 row 6 (Tiled 3, 5): paint the room in the layer \"room\" only\n"
                "zoba import: " +
                MapPath(4) +
                ": column 3 row 3 (Tiled 2, 2): a tile of the tileset \"room style 1\", not one "
                "the export wrote for this room (2 cells use it)\n"
                "zoba import: " +
                MapPath(9) +
                ": column 3 row 4 (Tiled 2, 3): a flipped or rotated tile\n"
                "zoba import: " +
                MapPath(9) +
                ": column 5 row 4 (Tiled 4, 3): a flipped or rotated tile\n"
                "zoba import: nothing is written: 4 faults\n");
  EXPECT_EQ(imported.out, "");
  // Compared inside EXPECT_TRUE, so a failure does not print the binary file.
  EXPECT_TRUE(folder.Read("ZOBA.ROO") == before);
  EXPECT_FALSE(folder.Exists("ZOBAROO.BAK"));
}

// Unlike the faults of the test above, these edits bring warnings and status 0, and the one real
// change, in room 5, is still imported.
TEST_F(Tiled, ChangedFixedPropertiesAndAPaintedMarkersLayerAreToldAndNotImported) {
  std::string before = folder.Read("ZOBA.ROO");
  Export();
  // The value is looked for after the property's name, since the same value may stand earlier in
  // the map. The name has no closing quote because it goes on with "(fixed by the game)".
  ReplaceInFile(MapPath(1), "value=\"17\"", "value=\"14\"", "name=\"gems");
  ReplaceInFile(MapPath(6), "value=\"6\"", "value=\"7\"", "name=\"room");
  ReplaceInFile(MapPath(8), "value=\"1\"", "value=\"0\"", "name=\"style");
  // Room 5's markers stand at column 1 row 2 and column 16 row 10; a third start is painted.
  ReplaceInFile(MapPath(5), " locked=\"1\"", "");
  // Markers have gids 1 for the start and 2 for the exit. The two the game has are repeated in
  // place, so the extra start at column 5 row 5 is the one changed cell.
  std::vector<std::uint32_t> markers(192, 0);
  markers[Cell(1, 2)] = 1;
  markers[Cell(16, 10)] = 2;
  markers[Cell(5, 5)] = 1;
  SetTileLayer(MapPath(5), markers, "csv", 1);
  std::vector<std::uint32_t> room5 = GidsOf(RoomOf(before, 5));
  data::TileCode old = RoomOf(before, 5).At(7, 7);
  // Picks a code that differs from the present one whatever the cell holds: a 4 becomes 5,
  // anything else becomes 4. Writing the same code would leave nothing to import.
  data::TileCode key = old == 4 ? 5 : 4;
  room5[Cell(7, 7)] = kFirstRoomGid + static_cast<std::uint32_t>(key);
  SetTileLayer(MapPath(5), room5);
  AddTileLayer(MapPath(5), "Tile Layer 3", std::vector<std::uint32_t>(192, 0));  // empty: nothing to tell
  auto saved = SaveThroughTiled({MapPath(1), MapPath(5), MapPath(6), MapPath(8)});
  ASSERT_EQ(saved.exitStatus, 0) << saved.err;

  auto imported = Import(out);
  EXPECT_EQ(imported.exitStatus, 0) << imported.err;
  EXPECT_EQ(
      imported.err,
      "zoba import: warning: room 1: gems is fixed at 17 by the game; the change to 14 is not imported\n"
      "zoba import: warning: room 5: the markers layer is the game's, for orientation only; the change "
      "to 1 cell is not imported\n"
      "zoba import: warning: room 6: room is fixed at 6 by the game; the change to 7 is not imported\n"
      "zoba import: warning: room 8: style is fixed at 1 by the game; the change to 0 is not imported\n");
  EXPECT_EQ(imported.out,
            "cells of ZOBA.ROO -> " + out + "\nroom 5 column 7 row 7 (Tiled 6, 6): " + std::to_string(old) +
                " -> " + std::to_string(key) + "\nmade the backup ZOBAROO.BAK\nroom 5: 1 cell changed\n");
  // The expected file is the old one with a single code changed, so a fixed property or marker
  // that leaked into the room file would fail here.
  std::string expected = before;
  testing_support::PutCode(expected, 5, 7, 7, key);
  EXPECT_TRUE(folder.Read("ZOBA.ROO") == expected);
}

}  // namespace
}  // namespace zoba
