#pragma once

#include <cstdint>

#include "draw/box.h"
#include "draw/graphics_state.h"
#include "platform/video.h"

namespace draw {

inline constexpr std::uint16_t kSolidLine = 0xFFFF;

// The graphics screen with its drawing state: the primitives every picture of the
// program is built from. Every primitive that takes a colour leaves it as the drawing
// colour, every one that takes a point leaves the pen there. On the text screen each
// raises "Illegal function call". Every primitive asks ClipBox where it may draw; at its
// edge a point or a line is cut, a filled box is clamped and an image block refused.
class Screen {
 public:
  explicit Screen(platform::Video& video) : video_(video) {}

  // The pixels of the graphics screen.
  static constexpr Box ClipBox() {
    return {0, 0, platform::Video::kWidthPx - 1, platform::Video::kHeightPx - 1};
  }

  // Switches through the display; only a real switch clears it and resets the state.
  // Returns true when it switched.
  bool SetGraphicsMode(platform::ScreenMode mode);
  // The 4-colour mode's palette; only the look of colours 1 to 3 changes.
  void SelectPalette(int palette);
  // All pixels colour 0, the state reset, the console cursor home; the palette stays.
  void ClearScreen();

  void PlotPoint(int x, int y, int colour);
  void DrawLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style = kSolidLine);
  // The edges bottom, top, right, left, with the line style running on from edge to edge.
  void DrawBox(int x1, int y1, int x2, int y2, int colour, std::uint16_t style = kSolidLine);
  void FillBox(int x1, int y1, int x2, int y2, int colour);

  // Raises "Illegal function call" unless a graphics mode is shown.
  void RequireGraphics() const;
  // The colour reduced to the mode's range and stored as the drawing colour.
  void SetDrawingColour(int colour);

  GraphicsState& State() { return state_; }
  const GraphicsState& State() const { return state_; }
  platform::Video& Display() { return video_; }
  const platform::Video& Display() const { return video_; }

 private:
  void Reset();

  platform::Video& video_;
  GraphicsState state_{};
};

}  // namespace draw
