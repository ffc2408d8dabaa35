#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "draw/glyph_table.h"
#include "tools/zoba/demo/demo_tile_art.h"

namespace zoba {

// The title picture: the composition of the title source drawn on the 4-colour screen
// with palette 0, one shape a line, and saved as the whole display memory at segment
// 0xB800, offset 0, as the title screen loads it. The shapes:
//   fill X1 Y1 X2 Y2 COLOUR          a filled box
//   frame X1 Y1 X2 Y2 COLOUR         a box outline
//   line X1 Y1 X2 Y2 COLOUR          a line
//   draw COMMANDS                    a drawing-command string
//   text X Y COLOUR SCALE TEXT       text in the game's font at a command scale
//   tiles X1 Y1 X2 Y2 SLOT           the box covered with a tile of the 4-colour art
std::vector<std::uint8_t> BuildTitlePicture(std::string_view source, const draw::GlyphTable& glyphs,
                                            const std::vector<TileArt>& tiles);

}  // namespace zoba
