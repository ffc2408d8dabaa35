#pragma once

#include "platform/pc.h"

namespace editor {

// The mouse as one read of the driver saw it: the buttons (bit 0 left, bit 1 right,
// bit 2 middle) and the pointer in screen pixels.
struct MouseState {
  int buttons;
  int xPx;
  int yPx;
};

inline MouseState ReadMouse(platform::Pc& pc) {
  pc.MouseCall(platform::mouse_function::kReadState);
  const platform::MouseRegs& regs = pc.Registers();
  // The driver reports twice the pixel column in the 320-pixel modes.
  return {regs.bx, regs.cx / 2, regs.dx};
}

// The cursor is hidden around every drawing, so that it is not drawn over.
inline void ShowCursor(platform::Pc& pc) { pc.MouseCall(platform::mouse_function::kShowCursor); }
inline void HideCursor(platform::Pc& pc) { pc.MouseCall(platform::mouse_function::kHideCursor); }

}  // namespace editor
