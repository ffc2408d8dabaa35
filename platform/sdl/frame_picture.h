#pragma once

#include <cstdint>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/cursor_image.h"

namespace platform {

// What the monitor shows, one 0xAARRGGBB value a pixel: 320x200 in the graphics
// modes, 640x200 for the text screen's 80x25 cells of 8x8.
struct Picture {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<std::uint32_t> argb;
};

// The graphics screen with the cursor art drawn over it at the pointer, or the text
// screen in the console font, light grey on black, with the cell under the pointer
// inverted as the driver shows its cursor in text mode.
void PaintFrame(const Frame& frame, const CursorImage& cursor, Picture& picture);

}  // namespace platform
