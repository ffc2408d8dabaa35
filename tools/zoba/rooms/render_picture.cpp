/*
 * Builds, combines, enlarges and saves indexed pictures held as one flat row-by-row buffer.
 * Copying from the screen and pasting a picture share one row copier, which moves colour numbers
 * and leaves the palette alone, so both sides must use the same colours. A blank picture takes its
 * palette from the video at that moment, so the screen mode has to be set before.
 */
#include "tools/zoba/rooms/render_picture.h"

#include <algorithm>
#include <span>
#include <system_error>

#include "platform/headless/png_writer.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

Picture BlankPicture(int widthPx, int heightPx, const platform::Video& video) {
  Picture picture{
      widthPx, heightPx, std::vector<std::uint8_t>(static_cast<std::size_t>(widthPx * heightPx)), {}, {}};
  // The highest colour is itself included, and the counter is an int so that it could pass 255 and
  // end the loop.
  for (int colour = 0; colour <= video.HighestColour(); ++colour) {
    picture.palette.push_back(video.ColourRgb(static_cast<std::uint8_t>(colour)));
  }
  return picture;
}

namespace {

// Copies rows of pixels from one row-by-row buffer into another.
void CopyRows(std::span<const std::uint8_t> from, int fromWidthPx, int left, int top, int widthPx,
              int heightPx, Picture& picture, int x, int y) {
  // Nothing is clipped: the rectangle must lie inside both buffers. Each side steps by its own
  // width, since the two are seldom equally wide.
  for (int row = 0; row < heightPx; ++row) {
    auto first = from.begin() + static_cast<std::ptrdiff_t>((top + row) * fromWidthPx + left);
    std::copy(first, first + widthPx,
              picture.pixels.begin() + static_cast<std::ptrdiff_t>((y + row) * picture.widthPx + x));
  }
}

}  // namespace

void CopyFromScreen(const platform::Video& video, int left, int top, int widthPx, int heightPx,
                    Picture& picture, int x, int y) {
  CopyRows(video.Pixels(), platform::Video::kWidthPx, left, top, widthPx, heightPx, picture, x, y);
}

void Paste(const Picture& part, Picture& picture, int x, int y) {
  CopyRows(part.pixels, part.widthPx, 0, 0, part.widthPx, part.heightPx, picture, x, y);
}

Picture Scaled(const Picture& picture, int factor) {
  Picture scaled{
      picture.widthPx * factor, picture.heightPx * factor, {}, picture.palette, picture.clearColour};
  scaled.pixels.reserve(static_cast<std::size_t>(scaled.widthPx) * static_cast<std::size_t>(scaled.heightPx));
  std::vector<std::uint8_t> row(static_cast<std::size_t>(scaled.widthPx));
  for (int y = 0; y < picture.heightPx; ++y) {
    // Whole-number division repeats each pixel: with a factor of 3, x 0 to 2 read pixel 0 and x 3
    // to 5 read pixel 1. The finished row is then appended factor times.
    for (int x = 0; x < scaled.widthPx; ++x) row[static_cast<std::size_t>(x)] = picture.At(x / factor, y);
    for (int copy = 0; copy < factor; ++copy)
      scaled.pixels.insert(scaled.pixels.end(), row.begin(), row.end());
  }
  return scaled;
}

void WritePicture(const std::string& path, const Picture& picture) {
  std::string error;
  if (!platform::headless::WriteIndexedPng(path, picture.widthPx, picture.heightPx, picture.pixels,
                                           picture.palette, error, picture.clearColour))
    throw ToolError(path + ": " + error);
}

}  // namespace zoba
