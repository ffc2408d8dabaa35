// Maps that Tiled saved as JSON come back as the TMX maps do.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/tools/zoba/rooms/every_code_game.h"
#include "tests/tools/zoba/tiled/layer_encoding.h"
#include "tests/tools/zoba/tiled/tiled_fixture.h"

namespace zoba {
namespace {

using testing_support::TempDirectory;

// Paints one cell of the room layer of a JSON map in CSV, as Tiled writes it.
void PaintJsonCell(const std::string& path, std::size_t cell, std::uint32_t gid) {
  nlohmann::json map = nlohmann::json::parse(TempDirectory::ReadFile(path));
  map["layers"][0]["data"][cell] = gid;
  TempDirectory::WriteFile(path, map.dump(1));
}

// The room layer of a JSON map in base64 of zlib, as Tiled writes it with that layer format.
void SetJsonLayerInZlib(const std::string& path, const std::vector<std::uint32_t>& gids) {
  nlohmann::json map = nlohmann::json::parse(TempDirectory::ReadFile(path));
  map["layers"][0]["data"] = testing_support::Base64Layer(gids, "zlib");
  map["layers"][0]["encoding"] = "base64";
  map["layers"][0]["compression"] = "zlib";
  TempDirectory::WriteFile(path, map.dump(1));
}

TEST_F(Tiled, MapsSavedAsJsonRoundTripAsTmxMapsDo) {
  std::string before = folder.Read("ZOBA.ROO");
  Export();
  // The odd rooms with their tilesets embedded, as Tiled's JSON then holds them; rooms 1
  // and 6 hold codes without an image.
  std::vector<std::string> odd, even;
  for (int room = 1; room <= 25; ++room) (room % 2 == 1 ? odd : even).push_back(MapPath(room));
  auto saved = SaveThroughTiled(odd, "json", ".tmj", "--embed-tilesets");
  ASSERT_EQ(saved.exitStatus, 0) << saved.err;
  saved = SaveThroughTiled(even, "json", ".tmj");
  ASSERT_EQ(saved.exitStatus, 0) << saved.err;
  EXPECT_NE(TempDirectory::ReadFile(MapPath(1, ".tmj")).find("\"image\":\"style0.png\""), std::string::npos);
  for (int room = 1; room <= 25; ++room) {
    if (room != 3) std::filesystem::remove(MapPath(room));
  }

  // The world still names the TMX maps, as Tiled leaves it; room 3 has both.
  auto both = Import(out);
  EXPECT_EQ(both.exitStatus, 2);
  EXPECT_EQ(both.err, "zoba import: " + MapPath(3) + " and " + MapPath(3, ".tmj") +
                          ": both are room 3; import one by name, name it in the world, or remove the other\n"
                          "zoba import: nothing is written: 1 fault\n");
  auto named = Import(MapPath(3, ".tmj"));
  EXPECT_EQ(named.exitStatus, 0) << named.err;
  EXPECT_EQ(named.out, "nothing to change\n");
  ReplaceInFile(out + "/zoba.world", "room03.tmx", "room03.tmj");
  auto whole = Import(out);
  EXPECT_EQ(whole.exitStatus, 0) << whole.err;
  EXPECT_EQ(whole.out, "nothing to change\n");
  EXPECT_TRUE(folder.Read("ZOBA.ROO") == before);

  PaintJsonCell(MapPath(3, ".tmj"), 16 + 4, kFirstRoomGid + 9);
  std::vector<std::uint32_t> room7 = GidsOf(RoomOf(before, 7));
  room7[0] = kFirstRoomGid + 0xFFFB;  // -5, a code without an image
  SetJsonLayerInZlib(MapPath(7, ".tmj"), room7);
  std::string lines =
      "room 3 column 5 row 2 (Tiled 4, 1): " + std::to_string(RoomOf(before, 3).At(5, 2)) +
      " -> 9\nroom 7 column 1 row 1 (Tiled 0, 0): " + std::to_string(RoomOf(before, 7).At(1, 1)) + " -> -5\n";
  auto dry = Import(out, " --dry-run");
  EXPECT_EQ(dry.exitStatus, 1) << dry.err;
  EXPECT_EQ(dry.out, "cells of ZOBA.ROO -> " + out + "\n" + lines +
                         "would make the backup ZOBAROO.BAK\nroom 3: 1 cell would change\n"
                         "room 7: 1 cell would change\n");
  auto imported = Import(out);
  EXPECT_EQ(imported.exitStatus, 0) << imported.err;
  std::string expected = before;
  testing_support::PutCode(expected, 3, 5, 2, 9);
  testing_support::PutCode(expected, 7, 1, 1, -5);
  EXPECT_TRUE(folder.Read("ZOBA.ROO") == expected);
}

// What Tiled shows of an export: the tiles by the game's names, the map properties as
// the game's fixed values.
TEST_F(Tiled, ReadsTheTilesByTheirNamesAndThePropertiesAsFixed) {
  Export();
  ASSERT_EQ(RunTiled(TILED, "--export-tileset json " + out + "/style1.tsx " + out + "/style1.tsj").exitStatus,
            0);
  ASSERT_EQ(
      RunTiled(TILED, "--export-tileset json " + out + "/markers.tsx " + out + "/markers.tsj").exitStatus, 0);
  ASSERT_EQ(SaveThroughTiled({MapPath(7)}, "json", ".tmj").exitStatus, 0);
  auto types = [](const std::string& path) {
    std::vector<std::string> names;
    nlohmann::json tileset = nlohmann::json::parse(TempDirectory::ReadFile(path));
    for (const nlohmann::json& tile : tileset["tiles"]) names.push_back(tile["type"]);
    return names;
  };
  EXPECT_EQ(types(out + "/style1.tsj"),
            (std::vector<std::string>{"floor", "wall", "gem", "boulder", "key", "door", "spikes", "ghost",
                                      "invisible wall", "false wall", "earth", "bat",
                                      "bat starting the other way"}));
  EXPECT_EQ(types(out + "/markers.tsj"), (std::vector<std::string>{"start", "exit"}));
  nlohmann::json properties =
      nlohmann::json::parse(TempDirectory::ReadFile(MapPath(7, ".tmj")))["properties"];
  EXPECT_EQ(properties, nlohmann::json::parse(R"~([
      {"name": "gems (fixed by the game)", "type": "string", "value": "04"},
      {"name": "room (fixed by the game)", "type": "int", "value": 7},
      {"name": "style (fixed by the game)", "type": "string", "value": "1"}])~"));
}

}  // namespace
}  // namespace zoba
