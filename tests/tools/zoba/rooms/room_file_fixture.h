#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_directory.h"

namespace zoba {

// A whole room file of 25 rooms whose cells come from a pattern.
std::vector<std::uint8_t> PatternRoomFile();
void SetCell(std::vector<std::uint8_t>& file, int room, int column, int row, std::int16_t code);

// A game folder for the subcommands that read and write room files.
class RoomFileFolder : public ::testing::Test {
 protected:
  std::string Dir() const { return " --dir " + folder.Path(); }
  testing_support::TempDirectory folder;
};

}  // namespace zoba
