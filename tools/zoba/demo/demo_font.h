#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "draw/glyph_table.h"

namespace zoba {

inline constexpr int kGlyphPx = 5;

// One letter of the font source: its drawing-command string and the picture of the
// pixels it draws at the normal size, "#" for a pixel set, "." for one left dark.
struct FontLetter {
  char letter = 'a';
  std::string glyph;
  std::array<std::string, kGlyphPx> picture{};
};

// Reads the font source: the letters a to z in order, each a line "letter glyph"
// followed by its five picture rows.
std::vector<FontLetter> ParseFontSource(std::string_view text);

// The font file: one glyph a line, CR LF, quoted where the reader would split it.
std::string FontFileText(const std::vector<FontLetter>& letters);

draw::GlyphTable GlyphsOfFont(const std::vector<FontLetter>& letters);

}  // namespace zoba
