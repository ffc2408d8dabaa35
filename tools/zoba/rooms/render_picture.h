#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/video.h"

namespace zoba {

// An indexed picture: one colour number a pixel, row by row, with the colours of the
// screen mode it was drawn in.
struct Picture {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<std::uint8_t> pixels;
  std::vector<platform::Rgb> palette;
  // A colour number that is see-through, for pictures laid over others like icons.
  std::optional<std::uint8_t> clearColour;

  std::uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * widthPx + x)]; }
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * widthPx + x)]; }
};

// A picture of colour 0 with the palette of the mode the video shows now.
Picture BlankPicture(int widthPx, int heightPx, const platform::Video& video);

// Copies the screen's rectangle of that size from (left, top) into the picture at (x, y).
void CopyFromScreen(const platform::Video& video, int left, int top, int widthPx, int heightPx,
                    Picture& picture, int x, int y);

// Puts the whole of one picture into another at (x, y).
void Paste(const Picture& part, Picture& picture, int x, int y);

// Every pixel a square of factor by factor pixels, so that the pixels stay sharp.
Picture Scaled(const Picture& picture, int factor);

// Writes an indexed PNG. It goes under a temporary name first and takes its own name
// only when whole, so a failure leaves no partial picture behind.
void WritePicture(const std::string& path, const Picture& picture);

}  // namespace zoba
