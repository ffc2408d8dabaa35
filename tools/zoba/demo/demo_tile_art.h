#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "draw/grid_geometry.h"
#include "platform/video.h"

namespace zoba {

using draw::kTilePx;

// One tile of a sheet as drawn in its source: the image slot, what the tile means in
// the game, and its pixels as colour numbers of the sheet's mode.
struct TileArt {
  int slot = 0;
  std::string meaning;
  std::array<std::array<std::uint8_t, kTilePx>, kTilePx> pixels{};
};

// Reads tile art: "slot N meaning", then 16 rows of 16 characters, "." for colour 0 and
// hexadecimal digits for the others, each within the mode's colours.
std::vector<TileArt> ParseTileArt(const std::string& sourceName, std::string_view text,
                                  platform::ScreenMode mode);

}  // namespace zoba
