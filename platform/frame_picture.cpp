/*
 * Paints a frame into a picture of 32-bit pixels, redoing only the areas given. PaintFrame sizes
 * the picture, then takes one of two paths: graphics pixels go through a colour table with the
 * cursor image laid on top, while text is drawn cell by cell from font glyphs, with the pointer's
 * cell inverted. WholePicture and CursorArea give areas in the same picture pixels, so callers can
 * pass them back in.
 */
#include "platform/frame_picture.h"

#include <algorithm>
#include <array>

#include "platform/console_font.h"
#include "platform/video.h"

namespace platform {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kTextInk = 0xFFAAAAAA;
constexpr std::uint32_t kTextPaper = 0xFF000000;
constexpr int kCellPx = 8;
constexpr int kTextWidthPx = Video::kTextColumns * kCellPx;
// The driver's text-mode x runs over 640 points, so a cell is four screen pixels wide.
constexpr int kScreenPxPerTextColumn = 4;

std::uint32_t Argb(Rgb colour) {
  // Red 1, green 2 and blue 3 give 0xFF010203.
  return kOpaque | static_cast<std::uint32_t>(colour.r) << 16 | static_cast<std::uint32_t>(colour.g) << 8 |
         colour.b;
}

std::size_t Index(const Picture& picture, int x, int y) {
  return static_cast<std::size_t>(y * picture.widthPx + x);
}

// Clips at the right and bottom edges only, so the pointer position must not be negative.
void PaintCursor(const Frame& frame, const CursorImage& cursor, const std::array<std::uint32_t, 16>& colours,
                 Picture& picture) {
  std::uint32_t body = colours[frame.video.HighestColour()];
  for (int v = 0; v < cursor.heightPx && frame.pointerYPx + v < picture.heightPx; ++v) {
    for (int u = 0; u < cursor.widthPx && frame.pointerXPx + u < picture.widthPx; ++u) {
      CursorPixel pixel = cursor.At(u, v);
      if (pixel == CursorPixel::Clear) continue;
      picture.argb[Index(picture, frame.pointerXPx + u, frame.pointerYPx + v)] =
          pixel == CursorPixel::Body ? body : colours[0];
    }
  }
}

void PaintGraphics(const Frame& frame, const CursorImage& cursor, const PictureAreas& areas,
                   Picture& picture) {
  const Video& video = frame.video;
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t c = 0; c <= video.HighestColour(); ++c)
    colours[c] = Argb(video.ColourRgb(static_cast<std::uint8_t>(c)));
  for (const PictureArea& area : areas) {
    for (int y = area.rows.first; y < area.rows.last; ++y) {
      for (int x = area.columns.first; x < area.columns.last; ++x) {
        // The mask keeps the index within the table's 16 entries.
        picture.argb[Index(picture, x, y)] = colours[video.Pixel(x, y) & 15];
      }
    }
  }
  // The cursor comes last and is painted whole, whatever the areas are. Its old place must be
  // among the areas, or its old pixels stay.
  if (frame.cursorShown) PaintCursor(frame, cursor, colours, picture);
}

void PaintCell(int row, int column, unsigned char ch, bool inverted, Picture& picture) {
  const auto& glyph = ConsoleGlyph(ch);
  std::uint32_t ink = inverted ? kTextPaper : kTextInk;
  std::uint32_t paper = inverted ? kTextInk : kTextPaper;
  for (int v = 0; v < kCellPx; ++v) {
    auto bits = glyph[static_cast<std::size_t>(v)];
    for (int u = 0; u < kCellPx; ++u) {
      // Bit 7 is the leftmost pixel: a glyph row of 0x80 inks only u = 0.
      picture.argb[Index(picture, column * kCellPx + u, row * kCellPx + v)] =
          (bits >> (7 - u)) & 1 ? ink : paper;
    }
  }
}

void PaintText(const Frame& frame, const PictureArea& area, Picture& picture) {
  // Rows start at 0, so -1 matches none and a hidden cursor inverts no cell.
  int pointerRow = frame.cursorShown ? frame.pointerYPx / kCellPx : -1;
  int pointerColumn = frame.pointerXPx / kScreenPxPerTextColumn;
  // Areas are widened to whole cells: columns 12 to 20 touch cells 1 and 2, so pixels 8 to 23 are
  // painted.
  for (int row = area.rows.first / kCellPx; row * kCellPx < area.rows.last; ++row) {
    std::string_view text = frame.video.TextRow(row + 1);
    for (int column = area.columns.first / kCellPx; column * kCellPx < area.columns.last; ++column) {
      bool inverted = row == pointerRow && column == pointerColumn;
      PaintCell(row, column, static_cast<unsigned char>(text[static_cast<std::size_t>(column)]), inverted,
                picture);
    }
  }
}

}  // namespace

PictureArea WholePicture(const Video& video) {
  return {{0, video.IsGraphics() ? Video::kWidthPx : kTextWidthPx}, {0, Video::kHeightPx}};
}

// The smallest rectangle around both, including any gap: columns 0 to 8 and 16 to 24 give 0 to 24.
PictureArea Union(const PictureArea& a, const PictureArea& b) {
  return {{std::min(a.columns.first, b.columns.first), std::max(a.columns.last, b.columns.last)},
          {std::min(a.rows.first, b.rows.first), std::max(a.rows.last, b.rows.last)}};
}

PictureArea CursorArea(const Frame& frame, const CursorImage& cursor) {
  if (!frame.video.IsGraphics()) {
    // Dividing before multiplying snaps to a cell: x 13 is column 3, whose left edge is 24.
    int left = frame.pointerXPx / kScreenPxPerTextColumn * kCellPx;
    int top = frame.pointerYPx / kCellPx * kCellPx;
    return {{left, left + kCellPx}, {top, top + kCellPx}};
  }
  // Cut at the screen's edges as PaintCursor cuts the image, so the area never reaches outside the
  // picture.
  return {{frame.pointerXPx, std::min(frame.pointerXPx + cursor.widthPx, Video::kWidthPx)},
          {frame.pointerYPx, std::min(frame.pointerYPx + cursor.heightPx, Video::kHeightPx)}};
}

void PaintFrame(const Frame& frame, const CursorImage& cursor, const PictureAreas& areas, Picture& picture) {
  PictureArea whole = WholePicture(frame.video);
  picture.widthPx = whole.columns.last;
  picture.heightPx = whole.rows.last;
  // Pixels outside the areas keep their values from the last call, so the caller passes the same
  // picture each time. After a change of width those pixels belong to other places, and the areas
  // must cover the whole picture.
  picture.argb.resize(static_cast<std::size_t>(picture.widthPx * picture.heightPx));
  if (frame.video.IsGraphics()) {
    PaintGraphics(frame, cursor, areas, picture);
  } else {
    for (const PictureArea& area : areas) PaintText(frame, area, picture);
  }
}

}  // namespace platform
