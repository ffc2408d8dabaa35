#pragma once

#include <string_view>

namespace draw {

class GlyphTable;
class Screen;

// Writes text in the game's vector font, 6 pixels a character, the first cell's
// top-left corner at (x, y). Capitals look like small letters; a character without a
// glyph leaves its cell empty. Leaves the colour as the drawing colour and the pen
// where the last character left it; needs the command scale at its normal size.
void DrawText(Screen& screen, const GlyphTable& glyphs, int x, int y, std::string_view text, int colour);

}  // namespace draw
