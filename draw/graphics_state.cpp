/*
 * Member initialisers supply every value except the drawing colour, which the caller passes.
 */
#include "draw/graphics_state.h"

namespace draw {

GraphicsState ResetGraphicsState(std::uint8_t defaultDrawingColour) {
  GraphicsState state{};
  state.drawingColour = defaultDrawingColour;
  return state;
}

}  // namespace draw
