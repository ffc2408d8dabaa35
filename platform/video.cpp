/*
 * Keeps the display's contents in memory: one byte a pixel for graphics and 25 strings for text.
 * Characters go through PutCharacter, which draws a glyph or stores the character depending on the
 * mode, and NewLine scrolls at the bottom. Display memory has no copy of its own: its bytes are
 * packed from and unpacked into the pixels, apart from the few that belong to none. Whatever
 * changes the display must raise writes_, and pixel writes must also stamp their rows, or watchers
 * comparing counts would miss the change.
 */
#include "platform/video.h"

#include <algorithm>

#include "platform/console_font.h"

namespace platform {

namespace {

// The standard 16 colours of the PC display.
constexpr auto kColours16 = std::to_array<Rgb>({
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
});

// The 4-colour mode's two palettes as colours of the 16-colour set; 0 is black in both.
constexpr auto kColour4Palettes = std::to_array<std::array<std::uint8_t, 4>>({
    {0, 2, 4, 6},  // palette 0: green, red, brown
    {0, 3, 5, 7},  // palette 1: cyan, magenta, light grey
});

// Indexed by colour number: every one of the 16 and of the 4 must be there.
static_assert(kColours16.size() == 16 && kColour4Palettes.size() == 2);

// Even pixel rows lie in the first half and odd ones in the second. Each half holds 100 rows of 80
// bytes, 8000 in all, which leaves 192 of its 8192 bytes without pixels.
constexpr std::uint32_t kHalfBytes = 8192;
constexpr std::uint32_t kRowBytes = 80;
constexpr std::uint32_t kPixelBytesPerHalf = 8000;
constexpr std::uint32_t kSpareBytesPerHalf = kHalfBytes - kPixelBytesPerHalf;

}  // namespace

Video::Video(std::ostream& console)
    : console_(console),
      pixels_(static_cast<std::size_t>(kWidthPx * kHeightPx), 0),
      textRows_(kTextRows, std::string(kTextColumns, ' ')) {}

bool Video::SetTextScreen() {
  if (mode_ == ScreenMode::Text) return false;
  ++writes_;
  mode_ = ScreenMode::Text;
  // The pixels stay as they are; SetGraphicsMode clears them on the way back.
  for (auto& row : textRows_) row.assign(kTextColumns, ' ');
  Home();
  return true;
}

bool Video::SetGraphicsMode(ScreenMode mode) {
  if (mode == mode_) return false;
  ++writes_;
  mode_ = mode;
  // A mode set programs the 4-colour mode's power-on palette.
  colour4Palette_ = 1;
  ClearPixels();
  Home();
  return true;
}

// The fingerprint takes in the whole number before it is reduced, so 15 and 20 count as different
// colours although 20 is also drawn as 15 in the 16-colour mode. Only the low byte is drawn: 256
// becomes 0.
std::uint8_t Video::ReduceColour(int colour) const {
  auto low = static_cast<std::uint8_t>(colour & 0xFF);
  // One step of FNV-1a over the colour's four bytes.
  for (int shift = 0; shift < 32; shift += 8) {
    coloursAsked_ =
        (coloursAsked_ ^ ((static_cast<std::uint32_t>(colour) >> shift) & 0xFF)) * 1099511628211ULL;
  }
  return std::min(low, HighestColour());
}

std::uint64_t Video::TakeColoursAsked() const {
  std::uint64_t asked = coloursAsked_;
  // Starting again from the same value makes equal sequences of colours give equal fingerprints.
  coloursAsked_ = kNoColoursAsked;
  return asked;
}

Rgb Video::ColourRgb(std::uint8_t colour) const {
  if (mode_ == ScreenMode::Colour4) {
    // With palette 0, colour 2 maps to entry 4 of the 16, red.
    return kColours16[kColour4Palettes[colour4Palette_][colour & 3]];
  }
  return kColours16[colour & 15];
}

void Video::ClearPixels() {
  std::span<std::uint8_t> pixels = Pixels();
  std::fill(pixels.begin(), pixels.end(), std::uint8_t{0});
}

std::span<std::uint8_t> Video::PixelRows(int firstRow, int rowCount) {
  ++writes_;
  auto first = static_cast<std::size_t>(firstRow);
  auto count = static_cast<std::size_t>(rowCount);
  // The rows are stamped when the span is handed out, not when it is written. Writing through a
  // span kept past the next look at the display would go unnoticed, so ask for a new one each
  // time.
  std::fill_n(rowWrites_.begin() + static_cast<std::ptrdiff_t>(first), count, writes_);
  return std::span(pixels_).subspan(first * kWidthPx, count * kWidthPx);
}

void Video::WriteDisplayMemory(std::uint32_t offset, std::uint8_t value) {
  ++writes_;
  // Offsets past the end wrap round: 16384 is byte 0 again.
  offset %= kDisplayMemoryBytes;
  std::uint32_t half = offset / kHalfBytes;
  std::uint32_t within = offset % kHalfBytes;
  if (within >= kPixelBytesPerHalf) {
    spareBytes_[half * kSpareBytesPerHalf + within - kPixelBytesPerHalf] = value;
    return;
  }
  // Offset 8273 is byte 81 of the second half, so y is 2 * 1 + 1 = 3 and x is 4 * 1 = 4. The value
  // 0x1B, bits 00 01 10 11, then sets pixels 4 to 7 to colours 0, 1, 2 and 3: the highest bits are
  // leftmost.
  int y = static_cast<int>(2 * (within / kRowBytes) + half);
  int x = static_cast<int>(4 * (within % kRowBytes));
  for (int i = 0; i < 4; ++i) {
    SetPixel(x + i, y, static_cast<std::uint8_t>((value >> (6 - 2 * i)) & 3));
  }
}

std::uint8_t Video::ReadDisplayMemory(std::uint32_t offset) const {
  offset %= kDisplayMemoryBytes;
  std::uint32_t half = offset / kHalfBytes;
  std::uint32_t within = offset % kHalfBytes;
  if (within >= kPixelBytesPerHalf) {
    return spareBytes_[half * kSpareBytesPerHalf + within - kPixelBytesPerHalf];
  }
  // The same mapping as in WriteDisplayMemory; the two must stay in step for bytes to read back.
  int y = static_cast<int>(2 * (within / kRowBytes) + half);
  int x = static_cast<int>(4 * (within % kRowBytes));
  std::uint8_t value = 0;
  for (int i = 0; i < 4; ++i) {
    value = static_cast<std::uint8_t>(value | ((Pixel(x + i, y) & 3) << (6 - 2 * i)));
  }
  return value;
}

void Video::SetCursor(int row, int column) {
  ++writes_;
  cursorRow_ = std::clamp(row, 1, kTextRows);
  cursorColumn_ = std::clamp(column, 1, Columns());
}

void Video::PrintLine(std::string_view text) {
  ++writes_;
  for (char ch : text) PutCharacter(ch);
  // Text of exactly 80 columns leaves the cursor at column 81 without wrapping, so this moves down
  // one row and no blank row follows.
  NewLine();
  if (!IsGraphics()) {
    console_ << text << '\n';
    console_.flush();
  }
}

void Video::Print(std::string_view text) {
  ++writes_;
  for (char ch : text) PutCharacter(ch);
  if (!IsGraphics()) {
    console_ << text;
    console_.flush();
  }
}

void Video::EraseLine() {
  ++writes_;
  if (IsGraphics()) {
    // Cursor row 2 covers pixel rows 8 to 15.
    std::span<std::uint8_t> line = PixelRows(kGlyphPx * (cursorRow_ - 1), kGlyphPx);
    std::fill(line.begin(), line.end(), std::uint8_t{0});
  } else {
    textRows_[static_cast<std::size_t>(cursorRow_ - 1)].assign(kTextColumns, ' ');
    console_ << '\n';
    console_.flush();
  }
  cursorColumn_ = 1;
}

// A row outside 1 to 25 makes at() throw.
std::string_view Video::TextRow(int row) const { return textRows_.at(static_cast<std::size_t>(row - 1)); }

void Video::Home() {
  cursorRow_ = 1;
  cursorColumn_ = 1;
}

void Video::PutCharacter(char ch) {
  // The cursor wraps only when a character follows the last column.
  if (cursorColumn_ > Columns()) NewLine();
  if (IsGraphics()) {
    DrawGlyph(cursorRow_, cursorColumn_, ch);
  } else {
    textRows_[static_cast<std::size_t>(cursorRow_ - 1)][static_cast<std::size_t>(cursorColumn_ - 1)] = ch;
  }
  ++cursorColumn_;
}

void Video::NewLine() {
  cursorColumn_ = 1;
  if (cursorRow_ < kTextRows) {
    ++cursorRow_;
  } else {
    ScrollUp();
  }
}

void Video::ScrollUp() {
  if (IsGraphics()) {
    std::span<std::uint8_t> pixels = Pixels();
    auto rowPixels = static_cast<std::ptrdiff_t>(kGlyphPx * kWidthPx);
    // Copying forwards is right for this overlap, because the destination lies before the source.
    std::copy(pixels.begin() + rowPixels, pixels.end(), pixels.begin());
    std::fill(pixels.end() - rowPixels, pixels.end(), std::uint8_t{0});
    return;
  }
  textRows_.erase(textRows_.begin());
  textRows_.emplace_back(kTextColumns, ' ');
}

void Video::DrawGlyph(int row, int column, char ch) {
  // Without the cast, characters above 127 could become negative where char is signed.
  const auto& rows = ConsoleGlyph(static_cast<unsigned char>(ch));
  std::uint8_t ink = HighestColour();
  int left = kGlyphPx * (column - 1);
  int top = kGlyphPx * (row - 1);
  for (int v = 0; v < kGlyphPx; ++v) {
    for (int u = 0; u < kGlyphPx; ++u) {
      // Bit 7 is the leftmost pixel. Clear bits are drawn as 0, so a glyph replaces what was
      // beneath it.
      bool set = (rows[static_cast<std::size_t>(v)] >> (7 - u)) & 1;
      SetPixel(left + u, top + v, set ? ink : std::uint8_t{0});
    }
  }
}

}  // namespace platform
