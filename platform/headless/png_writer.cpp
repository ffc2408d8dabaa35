#include "platform/headless/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace platform::headless {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool WriteIndexedPng(const std::string& path, int widthPx, int heightPx, std::span<const std::uint8_t> pixels,
                     std::span<const Rgb> palette, std::string& error,
                     std::optional<std::uint8_t> clearColour) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  std::vector<png_color> colours;
  for (const Rgb& rgb : palette) colours.push_back(png_color{rgb.r, rgb.g, rgb.b});
  std::vector<png_const_bytep> rows;
  for (int y = 0; y < heightPx; ++y) rows.push_back(pixels.data() + static_cast<std::ptrdiff_t>(y) * widthPx);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "cannot write the picture";
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(widthPx), static_cast<png_uint_32>(heightPx), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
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

bool WriteScreenPng(const std::string& path, const Video& video, std::string& error) {
  std::vector<Rgb> palette;
  for (int colour = 0; colour <= video.HighestColour(); ++colour) {
    palette.push_back(video.ColourRgb(static_cast<std::uint8_t>(colour)));
  }
  return WriteIndexedPng(path, Video::kWidthPx, Video::kHeightPx, video.Pixels(), palette, error);
}

}  // namespace platform::headless
