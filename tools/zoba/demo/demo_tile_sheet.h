#pragma once

#include <cstdint>
#include <vector>

#include "platform/video.h"
#include "tools/zoba/demo/demo_tile_art.h"

namespace zoba {

// The memory-image file of a tile sheet: each tile drawn on the screen of the mode and
// captured into its slot as the editor's own image blocks, the data ending with the
// last slot's block. Every slot the editor draws from must have its tile.
std::vector<std::uint8_t> BuildTileSheet(const std::vector<TileArt>& tiles, platform::ScreenMode mode);

}  // namespace zoba
