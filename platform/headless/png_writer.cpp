/*
 * Encodes a picture of colour numbers as a palette PNG through libpng. WriteScreenPng gathers the
 * palette and pixels of the video, WriteIndexedPng leaves the opening and closing to
 * WriteWholeFile, and WritePicture encodes into the stream it is given. An error inside libpng
 * jumps back into WritePicture and becomes false, while a failed write to the stream shows only
 * when WriteWholeFile flushes and closes it.
 */
#include "platform/headless/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/headless/whole_file.h"

namespace platform::headless {

namespace {

// A write that fails is left to the stream's error, which the close tells: libpng's
// own would print on the terminal and jump past what the picture holds.
void WriteBytes(png_structp png, png_bytep bytes, png_size_t count) {
  std::fwrite(bytes, 1, count, static_cast<std::FILE*>(png_get_io_ptr(png)));
}

void FlushBytes(png_structp png) { std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png))); }

bool WritePicture(std::FILE* file, int widthPx, int heightPx, std::span<const std::uint8_t> pixels,
                  std::span<const Rgb> palette, std::string& error, std::optional<std::uint8_t> clearColour) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // info is null when either of the two could not be made, and png_destroy_write_struct accepts a
  // null png.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  std::vector<png_color> colours;
  for (const Rgb& rgb : palette) colours.push_back(png_color{rgb.r, rgb.g, rgb.b});
  std::vector<png_const_bytep> rows;
  // The rows point into pixels, which must hold widthPx * heightPx bytes without gaps: in a
  // picture 320 wide, row 2 starts at byte 640.
  for (int y = 0; y < heightPx; ++y) rows.push_back(pixels.data() + static_cast<std::ptrdiff_t>(y) * widthPx);
  // setjmp gives 0 at first and something else when a libpng call below fails and jumps back here.
  // The colours and rows are built before it, so they are still whole after a jump and are freed
  // by the return.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "cannot write the picture";
    return false;
  }
  png_set_write_fn(png, file, WriteBytes, FlushBytes);
  png_set_IHDR(png, info, static_cast<png_uint_32>(widthPx), static_cast<png_uint_32>(heightPx), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  // Every entry starts opaque. With four colours and clearColour 2 the alphas are 255, 255, 0,
  // 255; a number past the palette's end changes nothing. They have to be set before
  // png_write_info, which writes them ahead of the pixels.
  std::vector<png_byte> alphas(colours.size(), 255);
  if (clearColour && *clearColour < alphas.size()) {
    alphas[*clearColour] = 0;
    png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  }
  png_write_info(png, info);
  png_write_rows(png, const_cast<png_bytepp>(rows.data()), static_cast<png_uint_32>(rows.size()));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteIndexedPng(const std::string& path, int widthPx, int heightPx, std::span<const std::uint8_t> pixels,
                     std::span<const Rgb> palette, std::string& error,
                     std::optional<std::uint8_t> clearColour) {
  return WriteWholeFile(
      path,
      [&](std::FILE* file, std::string& writeError) {
        return WritePicture(file, widthPx, heightPx, pixels, palette, writeError, clearColour);
      },
      error);
}

bool WriteScreenPng(const std::string& path, const Video& video, std::string& error) {
  std::vector<Rgb> palette;
  // HighestColour is itself a colour in use, so 3 gives four entries.
  for (int colour = 0; colour <= video.HighestColour(); ++colour) {
    palette.push_back(video.ColourRgb(static_cast<std::uint8_t>(colour)));
  }
  return WriteIndexedPng(path, Video::kWidthPx, Video::kHeightPx, video.Pixels(), palette, error);
}

}  // namespace platform::headless
