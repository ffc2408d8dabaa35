#include "platform/headless/png_writer.h"

#include <png.h>
#include <sys/stat.h>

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

using OpenPicture = std::unique_ptr<std::FILE, FileCloser>;

// A picture goes to a file beside its place and takes that place only once all of it
// is on the disk, so a full disk leaves no half a picture; a place that is no plain
// file (a device, a pipe) is written as it is.
std::string WritingPlace(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return path;
  return path + ".partial";
}

// Every write of libpng went through the stream; the close says whether they all
// reached the file.
bool Closed(OpenPicture file, std::string& error) {
  bool written = std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0;
  int flushError = errno;
  if (std::fclose(file.release()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (!written) error = std::strerror(flushError);
  return written;
}

bool WritePicture(std::FILE* file, int widthPx, int heightPx, std::span<const std::uint8_t> pixels,
                  std::span<const Rgb> palette, std::string& error, std::optional<std::uint8_t> clearColour);

}  // namespace

bool WriteIndexedPng(const std::string& path, int widthPx, int heightPx, std::span<const std::uint8_t> pixels,
                     std::span<const Rgb> palette, std::string& error,
                     std::optional<std::uint8_t> clearColour) {
  std::string place = WritingPlace(path);
  OpenPicture file(std::fopen(place.c_str(), "wb"));
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  bool written = WritePicture(file.get(), widthPx, heightPx, pixels, palette, error, clearColour);
  written = Closed(std::move(file), error) && written;
  if (written && place != path && std::rename(place.c_str(), path.c_str()) != 0) {
    error = std::strerror(errno);
    written = false;
  }
  if (!written && place != path) std::remove(place.c_str());
  return written;
}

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
  png_set_write_fn(png, file, WriteBytes, FlushBytes);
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

}  // namespace

bool WriteScreenPng(const std::string& path, const Video& video, std::string& error) {
  std::vector<Rgb> palette;
  for (int colour = 0; colour <= video.HighestColour(); ++colour) {
    palette.push_back(video.ColourRgb(static_cast<std::uint8_t>(colour)));
  }
  return WriteIndexedPng(path, Video::kWidthPx, Video::kHeightPx, video.Pixels(), palette, error);
}

}  // namespace platform::headless
