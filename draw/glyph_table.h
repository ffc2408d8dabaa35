#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/font_letters.h"

namespace draw {

// The game's vector font: the 26 letters of the font file, and the built-in glyphs of digits and a few marks,
// all drawing-command strings drawn from the top-left corner of a 6-pixel character cell.
class GlyphTable {
 public:
  static constexpr int kLetterCount = data::kFontLetterCount;

  // index 0 is "a", 25 is "z"; the glyph is kept as read, without any check.
  void SetLetter(int index, std::string glyph);
  const std::string& Letter(int index) const;
  const std::string& Letter(char letter) const { return Letter(letter - 'a'); }
  // Where the font file is read into.
  data::FontLetters& Letters() { return letters_; }

  // The glyph string of a lower-case letter, a digit, "&", "/", "_" or "@"; nothing
  // for every other character (the points of ".", ":" and "?" are drawn by the text
  // renderer itself). The digit 5 is the letter s.
  std::optional<std::string_view> Glyph(char ch) const;

 private:
  data::FontLetters letters_{};
};

}  // namespace draw
