#pragma once

#include <cstdint>
#include <vector>

#include "platform/cursor_image.h"
#include "platform/host.h"

namespace platform {

// What the monitor shows, one 0xAARRGGBB value a pixel: 320x200 in the graphics
// modes, 640x200 for the text screen's 80x25 cells of 8x8.
struct Picture {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<std::uint32_t> argb;
};

// A half-open range of pixel positions on one axis.
struct Span {
  int first;
  int last;
};

struct PictureArea {
  Span columns;
  Span rows;
};

// The parts of a picture that changed, a few small rectangles rather than one that
// spans them all: a blinking outline is four thin strips.
using PictureAreas = std::vector<PictureArea>;

// All of the picture of the video's current mode.
PictureArea WholePicture(const Video& video);
// The smallest area that holds both.
PictureArea Union(const PictureArea& a, const PictureArea& b);
// Where the mouse cursor covers the picture: the arrow in a graphics mode, the
// inverted character cell on the text screen.
PictureArea CursorArea(const Frame& frame, const CursorImage& cursor);

// Paints areas of the picture anew: the graphics screen with the cursor art over it
// at the pointer, or the text screen in the console font, light grey on black, with the
// cell under the pointer inverted as the driver shows its cursor in text mode. A
// picture of another size is made to fit first; the whole of it is then to be painted.
void PaintFrame(const Frame& frame, const CursorImage& cursor, const PictureAreas& areas, Picture& picture);

}  // namespace platform
