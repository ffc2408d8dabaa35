#pragma once

#include <array>
#include <cstdint>

namespace platform {

// The display's built-in 8x8 character font: eight rows of a character, top row first,
// the leftmost pixel in the high bit. Characters without a picture are blank.
const std::array<std::uint8_t, 8>& ConsoleGlyph(unsigned char ch);

}  // namespace platform
