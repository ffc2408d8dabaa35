#pragma once

#include <array>
#include <string>

namespace data {

// The 26 letter glyphs of the game's font as the font file holds them: drawing-command
// strings, index 0 "a" to 25 "z", kept as read without any check.
inline constexpr int kFontLetterCount = 26;
using FontLetters = std::array<std::string, kFontLetterCount>;

}  // namespace data
