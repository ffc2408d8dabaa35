/*
 * Makes, fills, enlarges and saves pictures that hold one colour number a pixel with their palette
 * beside them. A blank picture takes its palette from the display; pixels then come in from the
 * screen or from another picture as bare colour numbers, so both sides have to share one palette.
 * Saving goes through a partial file that takes the final name only once it is complete.
 */
#include "tools/zoba/render_picture.h"

#include <filesystem>
#include <system_error>

#include "platform/headless/png_writer.h"
#include "tools/zoba/game_folder.h"

namespace zoba {

Picture BlankPicture(int widthPx, int heightPx, const platform::Video& video) {
  Picture picture{
      widthPx, heightPx, std::vector<std::uint8_t>(static_cast<std::size_t>(widthPx * heightPx)), {}};
  // The highest colour is included, so a colour number is its own index into the palette.
  for (int colour = 0; colour <= video.HighestColour(); ++colour) {
    picture.palette.push_back(video.ColourRgb(static_cast<std::uint8_t>(colour)));
  }
  return picture;
}

void CopyFromScreen(const platform::Video& video, int left, int top, int widthPx, int heightPx,
                    Picture& picture, int x, int y) {
  for (int row = 0; row < heightPx; ++row) {
    for (int column = 0; column < widthPx; ++column) {
      picture.At(x + column, y + row) = video.Pixel(left + column, top + row);
    }
  }
}

void Paste(const Picture& part, Picture& picture, int x, int y) {
  for (int row = 0; row < part.heightPx; ++row) {
    for (int column = 0; column < part.widthPx; ++column)
      picture.At(x + column, y + row) = part.At(column, row);
  }
}

Picture Scaled(const Picture& picture, int factor) {
  Picture scaled{picture.widthPx * factor, picture.heightPx * factor, {}, picture.palette};
  scaled.pixels.resize(static_cast<std::size_t>(scaled.widthPx) * static_cast<std::size_t>(scaled.heightPx));
  for (int y = 0; y < scaled.heightPx; ++y) {
    // Whole division picks the source pixel: with factor 3, x 0 to 2 read column 0 and x 3 to 5
    // column 1.
    for (int x = 0; x < scaled.widthPx; ++x) scaled.At(x, y) = picture.At(x / factor, y / factor);
  }
  return scaled;
}

void WritePicture(const std::string& path, const Picture& picture) {
  // Written beside the target, so a failed write leaves an earlier picture at that path as it was.
  std::string partial = path + ".part";
  std::string error;
  std::error_code ignored;
  if (!platform::WriteIndexedPng(partial, picture.widthPx, picture.heightPx, picture.pixels, picture.palette,
                                 error)) {
    // A failing clean-up is ignored, so that the error told is the one that stopped the write.
    std::filesystem::remove(partial, ignored);
    throw ToolError(path + ": " + error);
  }
  std::error_code renamed;
  std::filesystem::rename(partial, path, renamed);
  if (renamed) {
    std::filesystem::remove(partial, ignored);
    throw ToolError(path + ": " + renamed.message());
  }
}

}  // namespace zoba
