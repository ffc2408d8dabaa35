/*
 * Reads a PNG back through libpng, either as raw colour numbers with the palette or as four bytes
 * a pixel. Both readers own a ReadStructs, let ReadPng fill it and then copy what they need out of
 * it. The rows and the palette belong to those structures, so the copies must be made before they
 * are destroyed.
 */
#include "tests/tools/zoba/rooms/png_reader.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace testing_support {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

struct ReadStructs {
  png_structp png = nullptr;
  png_infop info = nullptr;
  // Also runs when ReadPng throws half way; libpng accepts pointers that are still null here.
  ~ReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
};

}  // namespace

namespace {

void ReadPng(const std::string& path, ReadStructs& read, int transforms) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw std::runtime_error(path + ": cannot be opened");
  read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  read.info = read.png ? png_create_info_struct(read.png) : nullptr;
  if (!read.info) throw std::runtime_error("out of memory");
  // On an error libpng jumps back to this line with a nonzero result. The file is opened above it,
  // so the jump skips no destructor of this function.
  if (setjmp(png_jmpbuf(read.png))) throw std::runtime_error(path + ": not a PNG");
  png_init_io(read.png, file.get());
  // Reads the image to its end, so the file may be closed on return.
  png_read_png(read.png, read.info, transforms, nullptr);
}

}  // namespace

IndexedPicture ReadIndexedPng(const std::string& path) {
  ReadStructs read;
  ReadPng(path, read, PNG_TRANSFORM_IDENTITY);
  // The copy below takes one byte for each pixel, which is right at a depth of 8 only.
  if (png_get_color_type(read.png, read.info) != PNG_COLOR_TYPE_PALETTE ||
      png_get_bit_depth(read.png, read.info) != 8) {
    throw std::runtime_error(path + ": not an 8-bit indexed PNG");
  }
  IndexedPicture picture;
  picture.widthPx = static_cast<int>(png_get_image_width(read.png, read.info));
  picture.heightPx = static_cast<int>(png_get_image_height(read.png, read.info));
  png_bytepp rows = png_get_rows(read.png, read.info);
  for (int y = 0; y < picture.heightPx; ++y)
    picture.pixels.insert(picture.pixels.end(), rows[y], rows[y] + picture.widthPx);
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(read.png, read.info, &colours, &count);
  for (int i = 0; i < count; ++i)
    picture.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  return picture;
}

RgbaPicture ReadRgbaPng(const std::string& path) {
  ReadStructs read;
  // These turn palettes and greys into red, green and blue, transparency into alpha, and 16-bit
  // samples into 8-bit ones.
  ReadPng(path, read, PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_GRAY_TO_RGB);
  RgbaPicture picture;
  picture.widthPx = static_cast<int>(png_get_image_width(read.png, read.info));
  picture.heightPx = static_cast<int>(png_get_image_height(read.png, read.info));
  // Asked after the conversion, so it tells the layout of the converted rows: four bytes a pixel
  // with alpha, three without. Without alpha, each pixel becomes opaque.
  bool alpha = (png_get_color_type(read.png, read.info) & PNG_COLOR_MASK_ALPHA) != 0;
  png_bytepp rows = png_get_rows(read.png, read.info);
  for (int y = 0; y < picture.heightPx; ++y) {
    for (int x = 0; x < picture.widthPx; ++x) {
      const png_byte* pixel = rows[y] + (alpha ? 4 : 3) * x;
      picture.bytes.insert(picture.bytes.end(),
                           {pixel[0], pixel[1], pixel[2], alpha ? pixel[3] : png_byte{255}});
    }
  }
  return picture;
}

}  // namespace testing_support
