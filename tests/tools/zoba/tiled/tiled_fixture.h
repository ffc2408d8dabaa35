#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/room_grid.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"

namespace zoba {

// Exported maps number the two marker tiles first, then the room's codes.
inline constexpr std::uint32_t kFirstRoomGid = 3;

data::RoomGrid RoomOf(const std::string& file, int room);
// The tile ids of an exported room layer holding these cells.
std::vector<std::uint32_t> GidsOf(const data::RoomGrid& grid);

// The text of a file with the first `from` after `after` replaced by `to`.
void ReplaceInFile(const std::string& path, const std::string& from, const std::string& to,
                   const std::string& after = "");
// The data of the map's tile layer `index` (0 the room, 1 the markers), replaced by these ids
// in CSV or in base64 of that compression.
void SetTileLayer(const std::string& path, const std::vector<std::uint32_t>& gids,
                  const std::string& compression = "csv", int index = 0);

// Tiled itself under a home of its own, never the real one, headless; and a game folder
// with every code, exported into `out`.
class Tiled : public ::testing::Test {
 protected:
  void SetUp() override;
  std::string Dir() const { return " --dir " + folder.Path(); }
  std::string Export(const std::string& arguments = "");
  testing_support::CommandResult Import(const std::string& source, const std::string& arguments = "");
  testing_support::CommandResult RunTiled(const std::string& program, const std::string& arguments);
  // Tiled opens each of the files and saves it as `format` under the same name with the
  // extension `extension`; one start of Tiled a map, one after another: side by side its
  // instances wait on each other.
  testing_support::CommandResult SaveThroughTiled(const std::vector<std::string>& paths,
                                                  const std::string& format = "tmx",
                                                  const std::string& extension = ".tmx",
                                                  const std::string& options = "");
  std::string MapPath(int room, const std::string& extension = ".tmx") const;

  testing_support::TempDirectory folder;
  testing_support::TempDirectory exports;
  std::string out = exports.Path() + "/rooms";
};

}  // namespace zoba
