#pragma once

#include <cstdint>

#include "draw/graphics_state.h"

namespace draw {

// Where a relative move of a drawing command ends, after the command scale and the
// rotation, and the pen remainder it leaves.
struct ShapedMove {
  std::int16_t x;
  std::int16_t y;
  std::uint8_t remainderX;
  std::uint8_t remainderY;
};

ShapedMove ShapeMove(const GraphicsState& state, std::int16_t dx, std::int16_t dy);

// Sets the rotation for an angle in degrees; a positive angle turns counter-clockwise
// on the screen, corrected for the pixel aspect of the 320x200 modes.
void SetAngle(GraphicsState& state, int degrees);

}  // namespace draw
