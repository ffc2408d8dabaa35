#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/video.h"

namespace testing_support {

// An indexed PNG read back: its colour numbers row by row and its palette.
struct IndexedPicture {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<std::uint8_t> pixels;
  std::vector<platform::Rgb> palette;

  std::uint8_t At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * widthPx + x)); }
};

// Throws std::runtime_error for a file that is not an 8-bit indexed PNG.
IndexedPicture ReadIndexedPng(const std::string& path);

// Any PNG as 8-bit red, green, blue and alpha, four bytes a pixel, row by row.
struct RgbaPicture {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<std::uint8_t> bytes;

  const std::uint8_t* At(int x, int y) const {
    return &bytes.at(static_cast<std::size_t>(4 * (y * widthPx + x)));
  }
};
RgbaPicture ReadRgbaPng(const std::string& path);

}  // namespace testing_support
