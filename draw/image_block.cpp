#include "draw/image_block.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

#include "draw/box.h"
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

// A block's bytes, little-endian in the words of the array, read in the words' own
// storage: on a big-endian host the two bytes of each word trade places.
std::uint8_t ByteAt(std::span<const std::int16_t> words, std::size_t index) {
  constexpr std::size_t kSwap = std::endian::native == std::endian::big ? 1 : 0;
  return reinterpret_cast<const std::uint8_t*>(words.data())[index ^ kSwap];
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

// Eight neighbouring pixels, one colour number a byte, the leftmost in the first byte
// in memory: the unit the placement reads, combines and writes.
using PixelGroup = std::uint64_t;
constexpr int kGroupPx = 8;
constexpr PixelGroup kEveryByte = 0x0101010101010101U;

// The word whose storage holds these parts in this order, first part at the lowest
// address, as copying them into it would leave them.
template <typename Word, typename Part, std::size_t kParts>
constexpr Word InStorageOrder(const std::array<Part, kParts>& parts) {
  constexpr int kPartBits = 8 * sizeof(Part);
  Word word = 0;
  for (std::size_t i = 0; i < kParts; ++i) {
    std::size_t place = std::endian::native == std::endian::little ? i : kParts - 1 - i;
    word |= static_cast<Word>(parts[i]) << (kPartBits * place);
  }
  return word;
}

// The pixels of one byte of a plane row, leftmost first, one byte each: the bits of a
// 16-colour plane as 0 or 1, the 2-bit colours of a 4-colour row as 0 to 3.
template <int kBitsPerPixel>
constexpr auto SpreadTable() {
  constexpr int kPixels = 8 / kBitsPerPixel;
  using Spread = std::conditional_t<kPixels == 8, std::uint64_t, std::uint32_t>;
  std::array<Spread, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    std::array<std::uint8_t, kPixels> pixels{};
    for (int i = 0; i < kPixels; ++i) {
      unsigned bits = byte >> (8 - kBitsPerPixel * (i + 1));
      pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits & ((1U << kBitsPerPixel) - 1U));
    }
    table[byte] = InStorageOrder<Spread>(pixels);
  }
  return table;
}

constexpr auto kPlaneSpread = SpreadTable<1>();
constexpr auto kColour4Spread = SpreadTable<2>();

// Where one pixel row of a block lies: its first byte and the length of a plane row.
struct BlockRow {
  std::span<const std::int16_t> block;
  std::size_t first;
  std::size_t rowBytes;
};

// Group g of a 16-colour row: byte g of each plane row, plane p holding bit p of
// each colour number.
PixelGroup PlanesGroup(const BlockRow& row, std::size_t group) {
  PixelGroup pixels = 0;
  for (std::size_t plane = 0; plane < 4; ++plane) {
    pixels |= kPlaneSpread[ByteAt(row.block, row.first + plane * row.rowBytes + group)] << plane;
  }
  return pixels;
}

// Group g of a 4-colour row: two bytes of four pixels; the second is read only when the
// group has pixels there, since it may lie past the block.
PixelGroup Colour4Group(const BlockRow& row, std::size_t group, int pixels) {
  std::size_t at = row.first + 2 * group;
  std::array<std::uint32_t, 2> halves{kColour4Spread[ByteAt(row.block, at)],
                                      pixels > 4 ? kColour4Spread[ByteAt(row.block, at + 1)] : 0U};
  return InStorageOrder<PixelGroup>(halves);
}

// The action on every colour number of a group at once; mask holds the mode's highest
// colour in every byte.
template <PutAction kAction>
PixelGroup Combine(PixelGroup old, PixelGroup image, PixelGroup mask) {
  switch (kAction) {
    case PutAction::Or:
      return old | image;
    case PutAction::And:
      return old & image;
    case PutAction::Preset:
      return ~image & mask;
    case PutAction::Pset:
      return image;
    case PutAction::Xor:
      return old ^ image;
  }
  return image;
}

// The first pixels of a group onto the screen; a whole group in one 8-byte access.
template <PutAction kAction>
void PutGroup(std::uint8_t* screen, int pixels, PixelGroup image, PixelGroup mask) {
  PixelGroup old = 0;
  if (pixels == kGroupPx) {
    std::memcpy(&old, screen, sizeof old);
    old = Combine<kAction>(old, image, mask);
    std::memcpy(screen, &old, sizeof old);
    return;
  }
  auto count = static_cast<std::size_t>(pixels);
  std::memcpy(&old, screen, count);
  old = Combine<kAction>(old, image, mask);
  std::memcpy(screen, &old, count);
}

struct Placement {
  int planes;
  int widthPx;
  int heightPx;
  std::size_t rowBytes;
  PixelGroup mask;
};

// The action is fixed for all rows, so the pixel loop has no branch on it.
template <PutAction kAction>
void PutRows(const Placement& placement, std::span<const std::int16_t> block, std::uint8_t* screenRow) {
  std::size_t pixelRowBytes = static_cast<std::size_t>(placement.planes) * placement.rowBytes;
  for (int j = 0; j < placement.heightPx; ++j, screenRow += platform::Video::kWidthPx) {
    BlockRow row{block, kHeaderBytes + static_cast<std::size_t>(j) * pixelRowBytes, placement.rowBytes};
    for (int i = 0; i < placement.widthPx; i += kGroupPx) {
      int pixels = std::min(kGroupPx, placement.widthPx - i);
      auto group = static_cast<std::size_t>(i / kGroupPx);
      PixelGroup image = placement.planes == 1 ? Colour4Group(row, group, pixels) : PlanesGroup(row, group);
      PutGroup<kAction>(screenRow + i, pixels, image, placement.mask);
    }
  }
}

using RowsPutter = void (*)(const Placement&, std::span<const std::int16_t>, std::uint8_t*);

RowsPutter PutterOf(PutAction action) {
  switch (action) {
    case PutAction::Or:
      return PutRows<PutAction::Or>;
    case PutAction::And:
      return PutRows<PutAction::And>;
    case PutAction::Preset:
      return PutRows<PutAction::Preset>;
    case PutAction::Xor:
      return PutRows<PutAction::Xor>;
    case PutAction::Pset:
      break;
  }
  return PutRows<PutAction::Pset>;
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
  if (!screen.ClipBox().Encloses(Box::Spanning({x1, y1}, {x2, y2}))) Illegal();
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
  // A block reaching off the screen is refused whole, not cut.
  if (widthPx == 0 || height == 0 || !screen.ClipBox().Encloses(Box{x, y, x + widthPx - 1, y + height - 1})) {
    Illegal();
  }
  if (2 * block.size() < format.Bytes(widthBits, heightPx)) Illegal();

  unsigned highestColour = (1U << (format.planes * format.bitsPerPixel)) - 1U;
  Placement placement{format.planes, widthPx, height, PixelFormat::RowBytes(widthBits),
                      highestColour * kEveryByte};
  std::uint8_t* screenRow = video.PixelRows(y, height).data() + static_cast<std::size_t>(x);
  PutterOf(action)(placement, block, screenRow);
}

}  // namespace draw
