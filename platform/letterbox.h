#pragma once

namespace platform {

// Where the picture lies in the window's drawable area, in output pixels: the largest
// 4:3 rectangle that fits, centred, with black bars on two opposite sides.
struct Letterbox {
  int xPx;
  int yPx;
  int widthPx;
  int heightPx;
};

struct ScreenPoint {
  int xPx;
  int yPx;
};

Letterbox FitLetterbox(int outputWidthPx, int outputHeightPx);

bool Covers(const Letterbox& box, double xOutputPx, double yOutputPx);

// The screen pixel (0 to 319, 0 to 199) under a point of the output; points on the bars
// or outside the window fall on the nearest edge of the screen.
ScreenPoint PointerOnScreen(const Letterbox& box, double xOutputPx, double yOutputPx);

// Window coordinates count points, which high-DPI screens draw with several pixels.
double ToOutputPx(int windowPt, int windowSizePt, int outputSizePx);

}  // namespace platform
