/*
 * Finds the drawing string of a character. Letters come from a table filled at run time, other
 * marks from a constant list. A letter's view points into the stored string, so replacing that
 * letter invalidates it.
 */
#include "draw/glyph_table.h"

#include <array>
#include <utility>

namespace draw {

namespace {

struct BuiltInGlyph {
  char ch;
  std::string_view glyph;
};

constexpr auto kBuiltInGlyphs = std::to_array<BuiltInGlyph>({
    {'0', "nr4d4r4u4g3br5bu3"},
    {'1', "br2d4bu4br3"},
    {'2', "r4d2l4d2r4bu4br2"},
    {'3', "r4d2l2r2d2l4br6bu4"},
    {'4', "d2r4u2d4br2bu4"},
    {'6', "d4r4u2l4u2r4br2"},
    {'7', "r4g2d2br4bu4"},
    {'8', "d4r4u2l4u2r4d2br2bu2"},
    {'9', "r4l4d2r4u2d4br2bu4"},
    {'&', "br4bd2h2lgfrf2bhglhbr6bu3"},
    {'/', "br4g4br6bu4"},
    {'_', "bd4r4br2bu4"},
    {'@', "bder2fd2gl3uerdbr4bu3"},
});

}  // namespace

void GlyphTable::SetLetter(int index, std::string glyph) {
  // A negative index wraps to a huge one, so at() refuses it too.
  letters_.at(static_cast<std::size_t>(index)) = std::move(glyph);
}

const std::string& GlyphTable::Letter(int index) const {
  return letters_.at(static_cast<std::size_t>(index));
}

std::optional<std::string_view> GlyphTable::Glyph(char ch) const {
  // The char argument picks the overload that subtracts 'a', so 'c' reads index 2.
  if (ch >= 'a' && ch <= 'z') return Letter(ch);
  if (ch == '5') return Letter('s');
  for (const auto& builtIn : kBuiltInGlyphs) {
    if (builtIn.ch == ch) return builtIn.glyph;
  }
  return std::nullopt;
}

}  // namespace draw
