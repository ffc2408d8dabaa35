// zoba export and zoba import against Tiled itself: its renderer draws our rooms as the
// editor's grid does, and what its own writer saves comes back unchanged.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/room_file.h"
#include "data/room_image.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/rooms/every_code_game.h"
#include "tests/tools/zoba/rooms/png_reader.h"
#include "tests/tools/zoba/tiled/tiled_fixture.h"

namespace zoba {
namespace {

using testing_support::PutCode;
using testing_support::RunCommand;
using testing_support::RunZoba;
using testing_support::TempDirectory;

// Runs the fixture once for each --mode value; the parameter is the 16 or 4 that goes to the
// export and to zoba render alike, so both sides draw in the same colours.
class TiledRaster : public Tiled, public ::testing::WithParamInterface<int> {};

TEST_P(TiledRaster, WorldDrawnByTiledEqualsZobaRenderOfEveryRoom) {
  std::string mode = " --mode " + std::to_string(GetParam());
  Export(mode);
  // The two pictures are compared pixel by pixel, so smoothing is off, and the markers layer is
  // hidden here as --no-markers leaves it out of zoba render below.
  auto drawn = RunTiled(TMXRASTERIZER, "--no-smoothing --hide-layer markers " + out + "/zoba.world " +
                                           folder.PathOf("world.png"));
  ASSERT_EQ(drawn.exitStatus, 0) << drawn.err;
  testing_support::RgbaPicture world = testing_support::ReadRgbaPng(folder.PathOf("world.png"));
  // The world is a square of 5 by 5 rooms, each 16 by 12 tiles of 16 pixels, so 256 by 192: 1280
  // by 960 pixels in total.
  ASSERT_EQ(world.widthPx, 5 * 256);
  ASSERT_EQ(world.heightPx, 5 * 192);
  std::string roomFile = folder.Read("ZOBA.ROO");
  // zoba render of each room, eight at a time.
  auto rendered =
      RunCommand("seq 1 25 | xargs -P 8 -I {} " + std::string(ZOBA_BINARY) +
                 " render --no-markers --room {}" + mode + " -o " + folder.PathOf("room-{}.png") + Dir());
  // xargs ends with a nonzero status when one of its commands fails, so this one check covers all
  // 25 renders.
  ASSERT_EQ(rendered.exitStatus, 0) << rendered.err;
  for (int room = 1; room <= 25; ++room) {
    testing_support::IndexedPicture alone =
        testing_support::ReadIndexedPng(folder.PathOf("room-" + std::to_string(room) + ".png"));
    data::RoomGrid grid = RoomOf(roomFile, room);
    // Rooms lie row by row, five across. Room 7 gives 6 % 5 = 1 and 6 / 5 = 1, so its corner is at
    // pixel 256, 192 of the world.
    int left = (room - 1) % 5 * 256;
    int top = (room - 1) / 5 * 192;
    int differing = 0;
    int compared = 0;
    for (int y = 0; y < 192; ++y) {
      for (int x = 0; x < 256; ++x) {
        // At counts columns and rows from 1, so pixel x = 255 falls in column 255 / 16 + 1 = 16.
        data::TileCode code = grid.At(x / 16 + 1, y / 16 + 1);
        if (code < 0 || code > 12) continue;  // Tiled marks a tile it has no image for in its own way
        ++compared;
        const std::uint8_t* tiled = world.At(left + x, top + y);
        const platform::Rgb& ours = alone.palette.at(alone.At(x, y));
        // A pixel counts once however many channels differ. It must be opaque as well, or a hole
        // in Tiled's picture could pass for a black pixel.
        differing += tiled[0] != ours.r || tiled[1] != ours.g || tiled[2] != ours.b || tiled[3] != 255;
      }
    }
    EXPECT_EQ(differing, 0) << "room " << room;
    // Keeps the skip above from hiding a room that was hardly compared. Rooms 1 and 6 may leave
    // out at most three tiles of 256 pixels, so at least 48384 of 49152 count; in the other rooms
    // each pixel must.
    EXPECT_GE(compared, room == 1 || room == 6 ? 256 * 192 - 3 * 256 : 256 * 192) << "room " << room;
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, TiledRaster, ::testing::Values(16, 4),
                         [](const ::testing::TestParamInfo<int>& mode) {
                           return "Colours" + std::to_string(mode.param);
                         });

TEST_F(Tiled, ExportThenImportLeavesTheRoomFileByteForByte) {
  std::string before = folder.Read("ZOBA.ROO");
  auto imported = Import(Export());
  EXPECT_EQ(imported.exitStatus, 0) << imported.err;
  EXPECT_EQ(imported.out, "nothing to change\n");
  // An import without changes must leave the bytes alone and make no backup either.
  EXPECT_EQ(folder.Read("ZOBA.ROO"), before);
  EXPECT_FALSE(folder.Exists("ZOBAROO.BAK"));

  // There are only 25 rooms, so the export wrote no such map. A missing map is a fault with status
  // 2, not an import with nothing to do.
  auto missing = Import(out + "/room26.tmx");
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_EQ(missing.err,
            "zoba import: " + out + "/room26.tmx: no such file\nzoba import: nothing is written: 1 fault\n");
}

// The even rooms keep their external tilesets, Tiled embeds those of the odd ones; rooms 1
// and 6 hold codes without an image, which Tiled keeps past the pictures of the last tileset.
TEST_F(Tiled, MapsSavedAgainByTiledImportUnchanged) {
  std::string before = folder.Read("ZOBA.ROO");
  Export();
  std::vector<std::string> odd, even;
  for (int room = 1; room <= 25; ++room) (room % 2 == 1 ? odd : even).push_back(MapPath(room));
  // Both ways of saving are needed: embedding moves the tileset and its picture into the map,
  // while the even maps go on naming external files.
  auto saved = SaveThroughTiled(odd, "tmx", ".tmx", "--embed-tilesets");
  ASSERT_EQ(saved.exitStatus, 0) << saved.err;
  saved = SaveThroughTiled(even);
  ASSERT_EQ(saved.exitStatus, 0) << saved.err;
  for (int room = 1; room <= 25; ++room) {
    std::string text = TempDirectory::ReadFile(MapPath(room));
    // Tiled's writer puts this attribute on a map, which shows that the import below reads Tiled's
    // own output. The image element tells where the tileset went: it stands in the map only when
    // the tileset is embedded.
    EXPECT_NE(text.find("tiledversion="), std::string::npos) << room;
    EXPECT_EQ(text.find("<image ") != std::string::npos, room % 2 == 1) << room;
  }
  auto imported = Import(out + "/zoba.world");
  EXPECT_EQ(imported.exitStatus, 0) << imported.err;
  EXPECT_EQ(imported.out, "nothing to change\n");
  EXPECT_EQ(folder.Read("ZOBA.ROO"), before);
}

TEST_F(Tiled, EditsInCsvAndZlibImportAsExactlyThoseCells) {
  std::string before = folder.Read("ZOBA.ROO");
  Export();
  std::vector<std::uint32_t> room3 = GidsOf(RoomOf(before, 3));
  // Cells are stored row by row from 0, so 16 + 4 is the fifth cell of the second row, column 5
  // row 2 in the messages. A tile id is the first room id plus the code, here 9.
  room3[16 + 4] = kFirstRoomGid + 9;
  SetTileLayer(MapPath(3), room3);
  std::vector<std::uint32_t> room7 = GidsOf(RoomOf(before, 7));
  // Negative codes are stored as their 16-bit pattern: 0x10000 - 5 = 0xFFFB. The id 0 below has no
  // offset added, as it stands for an empty cell, and index 191 is 11 * 16 + 15, the last cell.
  room7[0] = kFirstRoomGid + 0xFFFB;  // -5, a code without an image
  room7[191] = 0;                     // erased in Tiled: floor
  SetTileLayer(MapPath(7), room7, "zlib");
  // The dry run, the import and zoba diff must all print these lines, in order of room and then
  // cell. The old codes are taken from the untouched file.
  std::string lines =
      "room 3 column 5 row 2 (Tiled 4, 1): " + std::to_string(RoomOf(before, 3).At(5, 2)) +
      " -> 9\nroom 7 column 1 row 1 (Tiled 0, 0): " + std::to_string(RoomOf(before, 7).At(1, 1)) +
      " -> -5\nroom 7 column 16 row 12 (Tiled 15, 11): " + std::to_string(RoomOf(before, 7).At(16, 12)) +
      " -> 0\n";

  // A dry run ends with status 1 when there are changes to make, whereas the real import of the
  // same maps below ends with 0.
  auto dry = Import(out, " --dry-run");
  EXPECT_EQ(dry.exitStatus, 1) << dry.err;
  EXPECT_EQ(
      dry.out,
      "cells of ZOBA.ROO -> " + out + "\n" + lines +
          "would make the backup ZOBAROO.BAK\nroom 3: 1 cell would change\nroom 7: 2 cells would change\n");
  EXPECT_EQ(folder.Read("ZOBA.ROO"), before);
  EXPECT_FALSE(folder.Exists("ZOBAROO.BAK"));

  // With a filled backup in place the line about making one must be gone. Only room 3's map is
  // passed, so just the first of the expected lines is left.
  folder.Write("ZOBAROO.BAK", before);
  auto one = Import(MapPath(3), " --dry-run");
  EXPECT_EQ(one.exitStatus, 1);
  EXPECT_EQ(one.out, "cells of ZOBA.ROO -> " + MapPath(3) + "\n" + lines.substr(0, lines.find('\n') + 1) +
                         "room 3: 1 cell would change\n");

  folder.Write("ZOBAROO.BAK", "");  // an empty backup is filled as a missing one is made
  auto imported = Import(out);
  EXPECT_EQ(imported.exitStatus, 0) << imported.err;
  EXPECT_EQ(imported.out,
            "cells of ZOBA.ROO -> " + out + "\n" + lines +
                "made the backup ZOBAROO.BAK\nroom 3: 1 cell changed\nroom 7: 2 cells changed\n");
  // Building the whole expected file from the old bytes also catches a write outside the three
  // edited cells.
  std::string expected = before;
  PutCode(expected, 3, 5, 2, 9);
  PutCode(expected, 7, 1, 1, -5);
  PutCode(expected, 7, 16, 12, 0);
  EXPECT_EQ(folder.Read("ZOBA.ROO"), expected);
  EXPECT_EQ(folder.Read("ZOBAROO.BAK"), before);
  EXPECT_EQ(RunZoba("diff" + Dir()).out, "cells of ZOBAROO.BAK -> ZOBA.ROO\n" + lines);

  // The maps still hold the edits, so putting the old room file back gives the second import the
  // same changes to make, this time with no backup file at all.
  std::filesystem::remove(folder.PathOf("ZOBAROO.BAK"));
  folder.Write("ZOBA.ROO", before);
  EXPECT_EQ(Import(out).exitStatus, 0);
  EXPECT_EQ(folder.Read("ZOBAROO.BAK"), before);  // and a missing one is made
}

// One way to spoil an export and the start of the message it must give. The function is handed the
// map of room 9 whichever room is told, since some cases spoil the world file or a tileset
// instead.
struct BadMap {
  std::string what;
  int room;  // the map that is told
  std::function<void(const std::string& out, const std::string& map)> spoil;
  std::string told;
};

TEST_F(Tiled, BadMapsChangeNothingAndNameTheFile) {
  std::string before = folder.Read("ZOBA.ROO");
  // Changes the first match only. If the text is not found, replace throws std::out_of_range, so a
  // case cannot pass by leaving its map as it was.
  auto replace = [](const std::string& path, const std::string& from, const std::string& to) {
    std::string text = TempDirectory::ReadFile(path);
    TempDirectory::WriteFile(path, text.replace(text.find(from), from.size(), to));
  };
  // Makes a spoiler that puts one id at index 16 * 3 + 2 = 50, column 3 row 4. The id is copied
  // because the parameter is gone when the returned function runs; what is held by reference lives
  // until the test ends.
  auto cell = [&](std::uint32_t gid) {
    return [&, gid](const std::string&, const std::string& map) {
      std::vector<std::uint32_t> gids = GidsOf(RoomOf(before, 9));
      gids[16 * 3 + 2] = gid;
      SetTileLayer(map, gids);
    };
  };
  // The top bits of a Tiled id are flip flags: 0x80000000 is horizontal and 0x40000000 vertical,
  // so both ids name an ordinary tile once the flag is off. Id 2 belongs to the markers, which are
  // numbered before the room tiles.
  const std::vector<BadMap> bad{
      {"flipped", 9, cell(0x80000000U | 3U), "column 3 row 4 (Tiled 2, 3): a flipped or rotated tile"},
      {"marker tile", 9, cell(2),
       "column 3 row 4 (Tiled 2, 3): a tile of the tileset \"markers\", not of a room tileset"},
      {"flipped", 9, cell(0x40000000U | 5U), "column 3 row 4 (Tiled 2, 3): a flipped or rotated tile"},
      {"wrong size", 9,
       [&](const std::string&, const std::string& map) { replace(map, "height=\"12\"", "height=\"13\""); },
       "the map's height is 13, not 12"},
      {"cut off", 9,
       [](const std::string&, const std::string& map) {
         std::string text = TempDirectory::ReadFile(map);
         TempDirectory::WriteFile(map, text.substr(0, text.size() / 2));
       },
       "the map is not whole XML"},
      {"room twice", 3,
       [&](const std::string& o, const std::string&) {
         replace(o + "/zoba.world", "room09.tmx", "room03.tmx");
       },
       "room 3 comes twice in " + out},
      {"missing tileset", 6,
       [](const std::string& o, const std::string&) { std::filesystem::remove(o + "/style1.tsx"); },
       "the tileset " + out + "/style1.tsx: no such file"},
  };
  for (const BadMap& map : bad) {
    // Each case needs a fresh export: the last one left its damage behind, and a plain export
    // refuses a folder that exists.
    std::filesystem::remove_all(out);
    Export();
    std::vector<std::uint32_t> edited = GidsOf(RoomOf(before, 3));
    edited[0] = kFirstRoomGid + 4;
    SetTileLayer(MapPath(3), edited);  // a good edit in the same run is not written either
    map.spoil(out, MapPath(9));
    auto imported = Import(out);
    EXPECT_EQ(imported.exitStatus, 2) << map.what;
    // Only the start of the output is compared, so details and further faults may follow the
    // expected text.
    EXPECT_EQ(imported.err.rfind("zoba import: " + MapPath(map.room) + ": " + map.told, 0), 0U)
        << imported.err;
    EXPECT_EQ(imported.out, "") << map.what;
    EXPECT_EQ(folder.Read("ZOBA.ROO"), before) << map.what;
    EXPECT_FALSE(folder.Exists("ZOBAROO.BAK")) << map.what;
  }
}

TEST_F(Tiled, ExportRefusesAnExistingFolderWithoutForceAndWritesNothingOnAnError) {
  Export();
  auto again = RunZoba("export " + out + Dir());
  EXPECT_EQ(again.exitStatus, 2);
  EXPECT_EQ(again.err, "zoba export: " + out + ": exists already (--force replaces it)\n");
  // Marks one map, so that its old text coming back can only be the work of the forced export.
  TempDirectory::WriteFile(out + "/room05.tmx", "changed");
  Export(" --force");
  EXPECT_NE(TempDirectory::ReadFile(out + "/room05.tmx"), "changed");

  // The force option does not extend to a folder that holds something other than an export: it is
  // refused and the file in it survives.
  std::string own = exports.PathOf("own");
  std::filesystem::create_directory(own);
  TempDirectory::WriteFile(own + "/notes.txt", "mine");
  auto notOurs = RunZoba("export --force " + own + Dir());
  EXPECT_EQ(notOurs.exitStatus, 2);
  EXPECT_EQ(TempDirectory::ReadFile(own + "/notes.txt"), "mine");

  std::filesystem::remove(folder.PathOf("ZOBA.CGA"));
  auto noSheet = RunZoba("export --mode 4 " + exports.PathOf("cga") + Dir());
  EXPECT_EQ(noSheet.exitStatus, 2);
  EXPECT_EQ(noSheet.err, "zoba export: ZOBA.CGA: File not found\n");
  // The two entries are the first export and the folder with the notes. A third would mean that
  // the failed export left its folder behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(exports.Path()), {}), 2);
}

}  // namespace
}  // namespace zoba
