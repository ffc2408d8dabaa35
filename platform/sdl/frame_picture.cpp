/*
 * Paints a frame into a buffer of ARGB pixels, by one of two paths chosen by the video mode. Each
 * path sets the picture's size first and then paints over the old contents. In graphics the cursor
 * goes on last, over the finished pixels; in text it is a swap of ink and paper while its cell is
 * painted.
 */
#include "platform/sdl/frame_picture.h"

#include <array>

#include "platform/console_font.h"
#include "platform/video.h"

namespace platform {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kTextInk = 0xFFAAAAAA;
constexpr std::uint32_t kTextPaper = 0xFF000000;
constexpr int kTextCellWidthPx = 8;
constexpr int kTextCellHeightPx = 8;
// The driver's text-mode x runs over 640 points, so a cell is four screen pixels wide.
constexpr int kScreenPxPerTextColumn = 4;

// Red 0xAA, green 0x55 and blue 0 give 0xFFAA5500; the casts widen each part before its shift.
std::uint32_t Argb(Rgb colour) {
  return kOpaque | static_cast<std::uint32_t>(colour.r) << 16 | static_cast<std::uint32_t>(colour.g) << 8 |
         colour.b;
}

// Old pixels stay in the buffer, so the caller must paint the whole area.
void Resize(Picture& picture, int widthPx, int heightPx) {
  picture.widthPx = widthPx;
  picture.heightPx = heightPx;
  picture.argb.resize(static_cast<std::size_t>(widthPx * heightPx));
}

void PaintCursor(const Frame& frame, const CursorImage& cursor, const std::array<std::uint32_t, 16>& colours,
                 Picture& picture) {
  std::uint32_t body = colours[frame.video.HighestColour()];
  for (int v = 0; v < cursor.heightPx; ++v) {
    int y = frame.pointerYPx + v;
    // The cursor is cut off at the bottom and right edges only, so the pointer's coordinates must
    // not be negative.
    if (y >= picture.heightPx) break;
    for (int u = 0; u < cursor.widthPx; ++u) {
      int x = frame.pointerXPx + u;
      CursorPixel pixel = cursor.At(u, v);
      if (x >= picture.widthPx || pixel == CursorPixel::Clear) continue;
      picture.argb[static_cast<std::size_t>(y * picture.widthPx + x)] = pixel == CursorPixel::Body ? body : colours[0];
    }
  }
}

void PaintGraphics(const Frame& frame, const CursorImage& cursor, Picture& picture) {
  const Video& video = frame.video;
  std::array<std::uint32_t, 16> colours{};
  // The highest colour is included, so it may be 15 at most; entries above it stay 0.
  for (std::size_t c = 0; c <= video.HighestColour(); ++c) colours[c] = Argb(video.ColourRgb(static_cast<std::uint8_t>(c)));
  Resize(picture, Video::kWidthPx, Video::kHeightPx);
  auto pixels = video.Pixels();
  // The mask keeps the index within the 16 entries.
  for (std::size_t i = 0; i < pixels.size(); ++i) picture.argb[i] = colours[pixels[i] & 15];
  if (frame.cursorShown) PaintCursor(frame, cursor, colours, picture);
}

void PaintCell(int row, int column, unsigned char ch, bool inverted, Picture& picture) {
  const auto& glyph = ConsoleGlyph(ch);
  std::uint32_t ink = inverted ? kTextPaper : kTextInk;
  std::uint32_t paper = inverted ? kTextInk : kTextPaper;
  for (int v = 0; v < kTextCellHeightPx; ++v) {
    // The cell at row 2, column 3 starts at (2 * 8) * 640 + 3 * 8 = 10264, and each further line
    // of it lies 640 pixels on.
    std::size_t start = static_cast<std::size_t>((row * kTextCellHeightPx + v) * picture.widthPx + column * kTextCellWidthPx);
    auto bits = glyph[static_cast<std::size_t>(v)];
    // The top bit is the leftmost pixel: a glyph line of 0x80 inks only u = 0.
    for (int u = 0; u < kTextCellWidthPx; ++u) picture.argb[start + u] = (bits >> (7 - u)) & 1 ? ink : paper;
  }
}

void PaintText(const Frame& frame, Picture& picture) {
  Resize(picture, Video::kTextColumns * kTextCellWidthPx, Video::kTextRows * kTextCellHeightPx);
  // Row -1 matches no cell, so a hidden cursor inverts nothing.
  int pointerRow = frame.cursorShown ? frame.pointerYPx / kTextCellHeightPx : -1;
  // A pointer x of 100 falls in column 25, which is painted from pixel 200 of the wider text
  // picture.
  int pointerColumn = frame.pointerXPx / kScreenPxPerTextColumn;
  for (int row = 0; row < Video::kTextRows; ++row) {
    std::string_view text = frame.video.TextRow(row + 1);
    for (int column = 0; column < Video::kTextColumns; ++column) {
      bool inverted = row == pointerRow && column == pointerColumn;
      PaintCell(row, column, static_cast<unsigned char>(text[static_cast<std::size_t>(column)]), inverted, picture);
    }
  }
}

}  // namespace

void PaintFrame(const Frame& frame, const CursorImage& cursor, Picture& picture) {
  if (frame.video.IsGraphics()) {
    PaintGraphics(frame, cursor, picture);
  } else {
    PaintText(frame, picture);
  }
}

}  // namespace platform
