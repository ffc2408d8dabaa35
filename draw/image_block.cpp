#include "draw/image_block.h"

#include <algorithm>

#include "draw/line_rule.h"
#include "platform/run_time_error.h"

namespace draw {

namespace {

constexpr std::size_t kHeaderBytes = 4;

// How a mode lays out a block: plane rows per pixel row, and bits of a pixel in each plane.
struct PixelFormat {
  int planes;
  int bitsPerPixel;

  unsigned Mask() const { return (1U << bitsPerPixel) - 1U; }
  static std::size_t RowBytes(unsigned widthBits) { return (widthBits + 7U) / 8U; }
  std::size_t Bytes(unsigned widthBits, unsigned heightPx) const {
    return kHeaderBytes + heightPx * static_cast<unsigned>(planes) * RowBytes(widthBits);
  }
  // The shift of pixel i's bits within its byte of a plane row, and that byte.
  int Shift(int pixel) const { return 8 - bitsPerPixel - (pixel * bitsPerPixel) % 8; }
  std::size_t ByteOf(int pixel) const { return static_cast<std::size_t>(pixel * bitsPerPixel / 8); }
};

PixelFormat FormatOf(platform::ScreenMode mode) {
  return mode == platform::ScreenMode::Colour4 ? PixelFormat{1, 2} : PixelFormat{4, 1};
}

// A block's bytes, little-endian in the words of the array.
std::uint8_t ByteAt(std::span<const std::int16_t> words, std::size_t index) {
  auto word = static_cast<std::uint16_t>(words[index / 2]);
  return static_cast<std::uint8_t>(index % 2 == 0 ? word & 0xFFU : word >> 8);
}

void SetByteAt(std::span<std::int16_t> words, std::size_t index, unsigned value) {
  auto word = static_cast<std::uint16_t>(words[index / 2]);
  unsigned shift = index % 2 == 0 ? 0 : 8;
  word = static_cast<std::uint16_t>((word & ~(0xFFU << shift)) | ((value & 0xFFU) << shift));
  words[index / 2] = static_cast<std::int16_t>(word);
}

unsigned WordAt(std::span<const std::int16_t> words, std::size_t byteIndex) {
  return ByteAt(words, byteIndex) | (unsigned{ByteAt(words, byteIndex + 1)} << 8);
}

std::uint8_t Combine(PutAction action, unsigned old, unsigned image, unsigned mask) {
  switch (action) {
    case PutAction::Or:
      return static_cast<std::uint8_t>(old | image);
    case PutAction::And:
      return static_cast<std::uint8_t>(old & image);
    case PutAction::Preset:
      return static_cast<std::uint8_t>(~image & mask);
    case PutAction::Pset:
      return static_cast<std::uint8_t>(image);
    case PutAction::Xor:
      return static_cast<std::uint8_t>(old ^ image);
  }
  return static_cast<std::uint8_t>(image);
}

[[noreturn]] void Illegal() { platform::Raise(platform::ErrorCode::IllegalFunctionCall); }

// Packs one pixel row of the screen, plane after plane, a byte at a time; the fill bits
// after the last pixel stay 0.
void CaptureRow(const platform::Video& video, const PixelFormat& format, int left, int y, int widthPx,
                std::span<std::int16_t> block, std::size_t at) {
  std::size_t rowBytes = PixelFormat::RowBytes(static_cast<unsigned>(widthPx * format.bitsPerPixel));
  for (int plane = 0; plane < format.planes; ++plane, at += rowBytes) {
    unsigned byte = 0;
    for (int i = 0; i < widthPx; ++i) {
      unsigned bits = (unsigned{video.Pixel(left + i, y)} >> (plane * format.bitsPerPixel)) & format.Mask();
      byte |= bits << format.Shift(i);
      if (format.Shift(i) == 0) {
        SetByteAt(block, at + format.ByteOf(i), byte);
        byte = 0;
      }
    }
    if (format.Shift(widthPx - 1) != 0) SetByteAt(block, at + format.ByteOf(widthPx - 1), byte);
  }
}

// The colour number of pixel i of a pixel row, gathered from its planes.
unsigned BlockPixel(const PixelFormat& format, std::span<const std::int16_t> block, std::size_t row,
                    std::size_t rowBytes, int pixel) {
  unsigned colour = 0;
  for (int plane = 0; plane < format.planes; ++plane) {
    std::size_t byte = row + static_cast<std::size_t>(plane) * rowBytes + format.ByteOf(pixel);
    unsigned bits = (unsigned{ByteAt(block, byte)} >> format.Shift(pixel)) & format.Mask();
    colour |= bits << (plane * format.bitsPerPixel);
  }
  return colour;
}

}  // namespace

std::size_t ImageBlockWords(platform::ScreenMode mode, int widthPx, int heightPx) {
  PixelFormat format = FormatOf(mode);
  auto widthBits = static_cast<unsigned>(widthPx * format.bitsPerPixel);
  return (format.Bytes(widthBits, static_cast<unsigned>(heightPx)) + 1) / 2;
}

void GetImage(Screen& screen, int x1, int y1, int x2, int y2, std::span<std::int16_t> array,
              std::size_t firstWord) {
  screen.RequireGraphics();
  screen.State().SetPen(static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
  if (firstWord >= array.size()) platform::Raise(platform::ErrorCode::SubscriptOutOfRange);
  // A rectangle reaching off the screen has no pixels to capture there; it is refused.
  if (!IsOnScreen({x1, y1}) || !IsOnScreen({x2, y2})) Illegal();
  const platform::Video& video = screen.Display();
  PixelFormat format = FormatOf(video.Mode());
  int left = std::min(x1, x2);
  int top = std::min(y1, y2);
  int widthPx = std::max(x1, x2) - left + 1;
  int heightPx = std::max(y1, y2) - top + 1;
  auto widthBits = static_cast<unsigned>(widthPx * format.bitsPerPixel);
  std::span<std::int16_t> block = array.subspan(firstWord);
  if (2 * block.size() < format.Bytes(widthBits, static_cast<unsigned>(heightPx))) Illegal();

  SetByteAt(block, 0, widthBits);
  SetByteAt(block, 1, widthBits >> 8);
  SetByteAt(block, 2, static_cast<unsigned>(heightPx));
  SetByteAt(block, 3, static_cast<unsigned>(heightPx) >> 8);
  std::size_t pixelRowBytes = static_cast<std::size_t>(format.planes) * PixelFormat::RowBytes(widthBits);
  for (int j = 0; j < heightPx; ++j) {
    CaptureRow(video, format, left, top + j, widthPx, block,
               kHeaderBytes + static_cast<std::size_t>(j) * pixelRowBytes);
  }
}

void PutImage(Screen& screen, int x, int y, std::span<const std::int16_t> array, std::size_t firstWord,
              PutAction action) {
  screen.RequireGraphics();
  screen.State().SetPen(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  if (firstWord >= array.size()) platform::Raise(platform::ErrorCode::SubscriptOutOfRange);
  std::span<const std::int16_t> block = array.subspan(firstWord);
  if (block.size() < kHeaderBytes / 2) Illegal();
  platform::Video& video = screen.Display();
  PixelFormat format = FormatOf(video.Mode());
  unsigned widthBits = WordAt(block, 0);
  unsigned heightPx = WordAt(block, 2);
  auto widthPx = static_cast<int>(widthBits / static_cast<unsigned>(format.bitsPerPixel));
  auto height = static_cast<int>(heightPx);
  if (widthPx == 0 || height == 0 || !IsOnScreen({x, y}) || !IsOnScreen({x + widthPx - 1, y + height - 1})) {
    Illegal();
  }
  if (2 * block.size() < format.Bytes(widthBits, heightPx)) Illegal();

  std::size_t rowBytes = PixelFormat::RowBytes(widthBits);
  std::size_t pixelRowBytes = static_cast<std::size_t>(format.planes) * rowBytes;
  unsigned mask = (1U << (format.planes * format.bitsPerPixel)) - 1U;
  for (int j = 0; j < height; ++j) {
    std::size_t row = kHeaderBytes + static_cast<std::size_t>(j) * pixelRowBytes;
    for (int i = 0; i < widthPx; ++i) {
      unsigned image = BlockPixel(format, block, row, rowBytes, i);
      video.SetPixel(x + i, y + j, Combine(action, video.Pixel(x + i, y + j), image, mask));
    }
  }
}

}  // namespace draw
