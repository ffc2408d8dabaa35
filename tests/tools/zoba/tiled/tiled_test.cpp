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
#include "tests/tools/zoba/command_line/zoba_runner.h"
#include "tests/tools/zoba/rooms/every_code_game.h"
#include "tests/tools/zoba/rooms/png_reader.h"
#include "tests/tools/zoba/tiled/layer_encoding.h"

namespace zoba {
namespace {

using testing_support::CommandResult;
using testing_support::EveryCodeGame;
using testing_support::PutCode;
using testing_support::RunCommand;
using testing_support::RunZoba;
using testing_support::TempDirectory;

// Exported maps number the two marker tiles first, then the room's codes.
constexpr std::uint32_t kFirstRoomGid = 3;

data::RoomGrid RoomOf(const std::string& file, int room) {
  return data::RoomFromBytes(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()),
                             room);
}

// Tiled keeps its settings under a home of its own, never the real one.
class TiledHome {
 public:
  static const TiledHome& Made() {
    static const TiledHome home;
    return home;
  }
  std::string Environment() const {
    return "env HOME=" + home_.Path() + " XDG_CONFIG_HOME=" + home_.Path() +
           " XDG_CACHE_HOME=" + home_.Path() + " XDG_DATA_HOME=" + home_.Path() +
           " XDG_RUNTIME_DIR=" + home_.Path() + " QT_QPA_PLATFORM=offscreen ";
  }

 private:
  TempDirectory home_;
};

class Tiled : public ::testing::Test {
 protected:
  void SetUp() override { EveryCodeGame::Made().CopyInto(folder); }
  std::string Dir() const { return " --dir " + folder.Path(); }
  std::string Export(const std::string& arguments = "") {
    auto result = RunZoba("export " + out + arguments + Dir());
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    return out;
  }
  CommandResult Import(const std::string& source, const std::string& arguments = "") {
    return RunZoba("import " + source + arguments + Dir());
  }
  CommandResult RunTiled(const std::string& program, const std::string& arguments) {
    return RunCommand(TiledHome::Made().Environment() + program + " " + arguments);
  }
  std::string MapPath(int room) const {
    return out + "/room" + (room < 10 ? "0" : "") + std::to_string(room) + ".tmx";
  }

  TempDirectory folder;
  TempDirectory exports;
  std::string out = exports.Path() + "/rooms";
};

// The room layer's data of an exported map, replaced by these ids in CSV or base64.
void SetRoomLayer(const std::string& path, const std::vector<std::uint32_t>& gids,
                  const std::string& compression = "csv") {
  std::string text = testing_support::TempDirectory::ReadFile(path);
  std::size_t start = text.find("<data encoding=\"csv\">");
  std::size_t end = text.find("</data>", start);
  std::string data = compression == "csv" ? "<data encoding=\"csv\">" + testing_support::CsvLayer(gids)
                                          : "<data encoding=\"base64\" compression=\"" + compression + "\">" +
                                                testing_support::Base64Layer(gids, compression);
  testing_support::TempDirectory::WriteFile(path, text.replace(start, end - start, data));
}

std::vector<std::uint32_t> GidsOf(const data::RoomGrid& grid) {
  std::vector<std::uint32_t> gids;
  for (data::TileCode code : grid.Cells()) gids.push_back(kFirstRoomGid + static_cast<std::uint16_t>(code));
  return gids;
}

class TiledRaster : public Tiled, public ::testing::WithParamInterface<int> {};

TEST_P(TiledRaster, WorldDrawnByTiledEqualsZobaRenderOfEveryRoom) {
  std::string mode = " --mode " + std::to_string(GetParam());
  Export(mode);
  auto drawn = RunTiled(TMXRASTERIZER, "--no-smoothing --hide-layer markers " + out + "/zoba.world " +
                                           folder.PathOf("world.png"));
  ASSERT_EQ(drawn.exitStatus, 0) << drawn.err;
  testing_support::RgbaPicture world = testing_support::ReadRgbaPng(folder.PathOf("world.png"));
  ASSERT_EQ(world.widthPx, 5 * 256);
  ASSERT_EQ(world.heightPx, 5 * 192);
  std::string roomFile = folder.Read("ZOBA.ROO");
  // zoba render of each room, eight at a time.
  auto rendered =
      RunCommand("seq 1 25 | xargs -P 8 -I {} " + std::string(ZOBA_BINARY) +
                 " render --no-markers --room {}" + mode + " -o " + folder.PathOf("room-{}.png") + Dir());
  ASSERT_EQ(rendered.exitStatus, 0) << rendered.err;
  for (int room = 1; room <= 25; ++room) {
    testing_support::IndexedPicture alone =
        testing_support::ReadIndexedPng(folder.PathOf("room-" + std::to_string(room) + ".png"));
    data::RoomGrid grid = RoomOf(roomFile, room);
    int left = (room - 1) % 5 * 256;
    int top = (room - 1) / 5 * 192;
    int differing = 0;
    int compared = 0;
    for (int y = 0; y < 192; ++y) {
      for (int x = 0; x < 256; ++x) {
        data::TileCode code = grid.At(x / 16 + 1, y / 16 + 1);
        if (code < 0 || code > 12) continue;  // Tiled marks a tile it has no image for in its own way
        ++compared;
        const std::uint8_t* tiled = world.At(left + x, top + y);
        const platform::Rgb& ours = alone.palette.at(alone.At(x, y));
        differing += tiled[0] != ours.r || tiled[1] != ours.g || tiled[2] != ours.b || tiled[3] != 255;
      }
    }
    EXPECT_EQ(differing, 0) << "room " << room;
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
  EXPECT_EQ(imported.out, "");
  EXPECT_EQ(folder.Read("ZOBA.ROO"), before);
  EXPECT_FALSE(folder.Exists("ZOBAROO.BAK"));

  auto missing = Import(out + "/room26.tmx");
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_EQ(missing.err, "zoba import: " + out + "/room26.tmx: no such file\n");
}

// The even rooms keep their external tilesets, Tiled embeds those of the odd ones; rooms 1
// and 6 hold codes without an image, which Tiled keeps past the pictures of the last tileset.
TEST_F(Tiled, MapsSavedAgainByTiledImportUnchanged) {
  std::string before = folder.Read("ZOBA.ROO");
  Export();
  std::string lines;
  for (int room = 1; room <= 25; ++room) {
    lines += std::string(" '") + (room % 2 == 1 ? "--embed-tilesets " : "") + MapPath(room) + " " +
             MapPath(room) + "'";
  }
  // One start of Tiled a map, one after another: side by side they wait on each other.
  auto saved = RunCommand("printf '%s\\n'" + lines + " | " + TiledHome::Made().Environment() + "xargs -L 1 " +
                          TILED + " --export-map tmx");
  ASSERT_EQ(saved.exitStatus, 0) << saved.err;
  for (int room = 1; room <= 25; ++room) {
    std::string text = TempDirectory::ReadFile(MapPath(room));
    EXPECT_NE(text.find("tiledversion="), std::string::npos) << room;
    EXPECT_EQ(text.find("<image ") != std::string::npos, room % 2 == 1) << room;
  }
  auto imported = Import(out + "/zoba.world");
  EXPECT_EQ(imported.exitStatus, 0) << imported.err;
  EXPECT_EQ(imported.out, "");
  EXPECT_EQ(folder.Read("ZOBA.ROO"), before);
}

TEST_F(Tiled, EditsInCsvAndZlibImportAsExactlyThoseCells) {
  std::string before = folder.Read("ZOBA.ROO");
  Export();
  std::vector<std::uint32_t> room3 = GidsOf(RoomOf(before, 3));
  room3[16 + 4] = kFirstRoomGid + 9;
  SetRoomLayer(MapPath(3), room3);
  std::vector<std::uint32_t> room7 = GidsOf(RoomOf(before, 7));
  room7[0] = kFirstRoomGid + 0xFFFB;  // -5, a code without an image
  room7[191] = 0;                     // erased in Tiled: floor
  SetRoomLayer(MapPath(7), room7, "zlib");
  std::string lines = "room 3 column 5 row 2: " + std::to_string(RoomOf(before, 3).At(5, 2)) + " -> 9\n" +
                      "room 7 column 1 row 1: " + std::to_string(RoomOf(before, 7).At(1, 1)) + " -> -5\n" +
                      "room 7 column 16 row 12: " + std::to_string(RoomOf(before, 7).At(16, 12)) + " -> 0\n";

  auto dry = Import(out, " --dry-run");
  EXPECT_EQ(dry.exitStatus, 0) << dry.err;
  EXPECT_EQ(dry.out, "cells of ZOBA.ROO -> " + out + "\n" + lines);
  EXPECT_EQ(folder.Read("ZOBA.ROO"), before);
  EXPECT_FALSE(folder.Exists("ZOBAROO.BAK"));

  auto one = Import(MapPath(3), " --dry-run");
  EXPECT_EQ(one.out, "cells of ZOBA.ROO -> " + MapPath(3) + "\n" + lines.substr(0, lines.find('\n') + 1));

  folder.Write("ZOBAROO.BAK", "");  // an empty backup is filled as a missing one is made
  auto imported = Import(out);
  EXPECT_EQ(imported.exitStatus, 0) << imported.err;
  EXPECT_EQ(imported.out, dry.out);
  std::string expected = before;
  PutCode(expected, 3, 5, 2, 9);
  PutCode(expected, 7, 1, 1, -5);
  PutCode(expected, 7, 16, 12, 0);
  EXPECT_EQ(folder.Read("ZOBA.ROO"), expected);
  EXPECT_EQ(folder.Read("ZOBAROO.BAK"), before);
  EXPECT_EQ(RunZoba("diff" + Dir()).out, "cells of ZOBAROO.BAK -> ZOBA.ROO\n" + lines);

  std::filesystem::remove(folder.PathOf("ZOBAROO.BAK"));
  folder.Write("ZOBA.ROO", before);
  EXPECT_EQ(Import(out).exitStatus, 0);
  EXPECT_EQ(folder.Read("ZOBAROO.BAK"), before);  // and a missing one is made
}

struct BadMap {
  std::string what;
  int room;  // the map that is told
  std::function<void(const std::string& out, const std::string& map)> spoil;
  std::string told;
};

TEST_F(Tiled, BadMapsChangeNothingAndNameTheFile) {
  std::string before = folder.Read("ZOBA.ROO");
  auto replace = [](const std::string& path, const std::string& from, const std::string& to) {
    std::string text = TempDirectory::ReadFile(path);
    TempDirectory::WriteFile(path, text.replace(text.find(from), from.size(), to));
  };
  auto cell = [&](std::uint32_t gid) {
    return [&, gid](const std::string&, const std::string& map) {
      std::vector<std::uint32_t> gids = GidsOf(RoomOf(before, 9));
      gids[16 * 3 + 2] = gid;
      SetRoomLayer(map, gids);
    };
  };
  const std::vector<BadMap> bad{
      {"flipped", 9, cell(0x80000000U | 3U), "column 3 row 4: a flipped or rotated tile"},
      {"marker tile", 9, cell(2), "column 3 row 4: a tile of the tileset \"markers\", not of a room tileset"},
      {"flipped", 9, cell(0x40000000U | 5U), "column 3 row 4: a flipped or rotated tile"},
      {"wrong size", 9,
       [&](const std::string&, const std::string& map) { replace(map, "height=\"12\"", "height=\"13\""); },
       "the map's height is 13, not 12"},
      {"cut off", 9,
       [](const std::string&, const std::string& map) {
         std::string text = TempDirectory::ReadFile(map);
         TempDirectory::WriteFile(map, text.substr(0, text.size() / 2));
       },
       "the map is not whole XML"},
      {"room twice", 9,
       [](const std::string& o, const std::string& map) {
         std::filesystem::copy_file(o + "/room03.tmx", map,
                                    std::filesystem::copy_options::overwrite_existing);
       },
       "room 3 comes twice in " + out},
      {"missing tileset", 6,
       [](const std::string& o, const std::string&) { std::filesystem::remove(o + "/style1.tsx"); },
       "the tileset " + out + "/style1.tsx: no such file"},
  };
  for (const BadMap& map : bad) {
    std::filesystem::remove_all(out);
    Export();
    std::vector<std::uint32_t> edited = GidsOf(RoomOf(before, 3));
    edited[0] = kFirstRoomGid + 4;
    SetRoomLayer(MapPath(3), edited);  // a good edit in the same run is not written either
    map.spoil(out, MapPath(9));
    auto imported = Import(out);
    EXPECT_EQ(imported.exitStatus, 2) << map.what;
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
  TempDirectory::WriteFile(out + "/room05.tmx", "changed");
  Export(" --force");
  EXPECT_NE(TempDirectory::ReadFile(out + "/room05.tmx"), "changed");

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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(exports.Path()), {}), 2);
}

}  // namespace
}  // namespace zoba
