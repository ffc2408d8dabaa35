#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "draw/screen.h"

namespace draw {

// How each pixel of a placed block combines with the screen pixel under it, bit by
// bit over the colour number.
enum class PutAction : std::uint8_t { Or = 0, And = 1, Preset = 2, Pset = 3, Xor = 4 };

// The words a block of the given size takes in the pixel format of the mode: a header
// of width in bits and height, then the plane rows of each pixel row.
std::size_t ImageBlockWords(platform::ScreenMode mode, int widthPx, int heightPx);

// Captures the rectangle between two corners, in any order, into array from firstWord
// on; the pen ends on the second corner. A first word outside the array is "Subscript
// out of range", too little room after it "Illegal function call".
void GetImage(Screen& screen, int x1, int y1, int x2, int y2, std::span<std::int16_t> array,
              std::size_t firstWord);

// Places the block starting at firstWord with its top-left pixel at (x, y); the pen
// ends there. The block must lie wholly on the screen and wholly inside the array,
// else "Illegal function call" and nothing is drawn.
void PutImage(Screen& screen, int x, int y, std::span<const std::int16_t> array, std::size_t firstWord,
              PutAction action);

}  // namespace draw
