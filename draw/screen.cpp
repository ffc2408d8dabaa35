/*
 * Draws points, lines and boxes on the display while keeping the drawing colour and the pen up to
 * date. Those calls first check for a graphics mode, then store the reduced colour and the pen,
 * and only then clip and draw, so a shape wholly off the screen still changes the state.
 */
#include "draw/screen.h"

#include <algorithm>

#include "draw/line_rule.h"
#include "platform/run_time_error.h"

namespace draw {

bool Screen::SetGraphicsMode(platform::ScreenMode mode) {
  bool switched = mode == platform::ScreenMode::Text ? video_.SetTextScreen() : video_.SetGraphicsMode(mode);
  // Reset reads the highest colour of the mode, so it must follow the switch. Going to the text
  // screen leaves the state as it was.
  if (switched && video_.IsGraphics()) Reset();
  return switched;
}

void Screen::SelectPalette(int palette) {
  RequireGraphics();
  video_.SelectColour4Palette(palette);
}

void Screen::ClearScreen() {
  RequireGraphics();
  video_.ClearPixels();
  video_.SetCursor(1, 1);
  Reset();
}

void Screen::PlotPoint(int x, int y, int colour) {
  RequireGraphics();
  SetDrawingColour(colour);
  state_.SetPen(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  if (ClipBox().Contains({x, y})) {
    video_.SetPixel(x, y, state_.drawingColour);
  }
}

void Screen::DrawLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
  RequireGraphics();
  SetDrawingColour(colour);
  state_.SetPen(static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
  LineStyle running(style);
  DrawStyledLine(video_, ClipBox(), {x1, y1}, {x2, y2}, state_.drawingColour, running);
}

void Screen::DrawBox(int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
  RequireGraphics();
  SetDrawingColour(colour);
  state_.SetPen(static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
  // One style object serves all four edges; a new one for each would restart the pattern at every
  // corner.
  LineStyle running(style);
  DrawStyledLine(video_, ClipBox(), {x1, y2}, {x2, y2}, state_.drawingColour, running);
  DrawStyledLine(video_, ClipBox(), {x1, y1}, {x2, y1}, state_.drawingColour, running);
  DrawStyledLine(video_, ClipBox(), {x2, y1}, {x2, y2}, state_.drawingColour, running);
  DrawStyledLine(video_, ClipBox(), {x1, y1}, {x1, y2}, state_.drawingColour, running);
}

void Screen::FillBox(int x1, int y1, int x2, int y2, int colour) {
  RequireGraphics();
  SetDrawingColour(colour);
  state_.SetPen(static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
  Box box = Box::Spanning({x1, y1}, {x2, y2}).Intersected(ClipBox());
  // Without this, a box off the screen would ask PixelRows for a row count of zero or less.
  if (box.IsEmpty()) return;
  std::span<std::uint8_t> pixels = video_.PixelRows(box.top, box.bottom - box.top + 1);
  for (int y = box.top; y <= box.bottom; ++y) {
    // The span begins at box.top, not at the screen's first row. For the box (130, 109)–(219,
    // 139), y = 110 starts one full width in and fills columns 130 to 219; the + 1 makes the right
    // edge inclusive.
    auto rowStart = static_cast<std::size_t>((y - box.top) * platform::Video::kWidthPx);
    std::fill(
        pixels.begin() + static_cast<std::ptrdiff_t>(rowStart + static_cast<std::size_t>(box.left)),
        pixels.begin() + static_cast<std::ptrdiff_t>(rowStart + static_cast<std::size_t>(box.right) + 1),
        state_.drawingColour);
  }
}

void Screen::RequireGraphics() const {
  if (!video_.IsGraphics()) platform::Raise(platform::ErrorCode::IllegalFunctionCall);
}

// Callers draw with the stored colour, not with their argument, which is why the dialog border can
// pass 0 to 15 in the 4-colour mode too.
void Screen::SetDrawingColour(int colour) { state_.drawingColour = video_.ReduceColour(colour); }

void Screen::Reset() { state_ = ResetGraphicsState(video_.HighestColour()); }

}  // namespace draw
