#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

enum class CursorPixel : std::uint8_t { Clear, Outline, Body };

// The mouse cursor's pixel art, row by row; its top-left pixel is the pointer's point.
struct CursorImage {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<CursorPixel> pixels;

  CursorPixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * widthPx + x)]; }
};

// Reads pixel art of "." (clear), "X" (outline) and "O" (body), one row a line, all rows
// of one length; lines starting with ";" are notes. Throws std::invalid_argument on
// any other character or a row of another length.
CursorImage ParseCursorImage(std::string_view text);

// Our arrow, from assets/mouse-cursor.txt.
const CursorImage& MouseCursor();

}  // namespace platform
