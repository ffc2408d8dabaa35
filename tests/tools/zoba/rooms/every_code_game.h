#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tests/support/temp_directory.h"

namespace testing_support {

// Every code with an image, 12 drawn like 11, and codes without one, on the last row.
inline constexpr std::array<std::int16_t, 16> kEveryCode{0, 1, 2,  3,  4,  5,  6,  7,
                                                         8, 9, 10, 11, 12, 13, -1, 1000};

// Sets one cell in the bytes of a room file.
void PutCode(std::string& file, int room, int column, int row, std::int16_t code);

// The demo folder with every code in the last row of rooms 1 (style "0") and 6 (style
// "1"), made once for all tests.
class EveryCodeGame {
 public:
  static const EveryCodeGame& Made();
  // A folder of its own with the game's files.
  void CopyInto(const TempDirectory& folder) const;

 private:
  EveryCodeGame();
  TempDirectory source_;
};

}  // namespace testing_support
