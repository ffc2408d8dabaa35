#pragma once

#include <cstdint>

namespace draw {

// The one drawing state of the graphics screen, shared by the primitives, the
// drawing-command strings and the image operations: each continues where the last left off.
struct GraphicsState {
  static constexpr std::int16_t kHomeX = 160;
  static constexpr std::int16_t kHomeY = 100;
  // A pen set to a given point stands in the middle of its pixel.
  static constexpr std::uint8_t kHalfPixel = 128;

  std::int16_t penX = kHomeX;
  std::int16_t penY = kHomeY;
  // Sub-pixel position in 1/256 pixel, moved only by rotated drawing commands.
  std::uint8_t penRemainderX = kHalfPixel;
  std::uint8_t penRemainderY = kHalfPixel;
  std::uint8_t drawingColour = 15;
  // Move lengths are multiplied by commandScale / 4; 0 means not set.
  std::uint8_t commandScale = 0;
  // All three 0 means no rotation; any angle set, 0 degrees included, makes one.
  float c0 = 0.0F;
  float c1 = 0.0F;
  float c2 = 0.0F;

  bool IsRotated() const { return c0 != 0.0F || c1 != 0.0F || c2 != 0.0F; }
  // The pen on a given point, in the middle of its pixel.
  void SetPen(std::int16_t x, std::int16_t y) {
    penX = x;
    penY = y;
    penRemainderX = kHalfPixel;
    penRemainderY = kHalfPixel;
  }
};

// The state after a switch into a graphics mode and after clearing the screen.
GraphicsState ResetGraphicsState(std::uint8_t defaultDrawingColour);

}  // namespace draw
