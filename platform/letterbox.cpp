/*
 * Maps positions between the window and the 4:3 picture inside it. FitLetterbox computes the
 * picture's rectangle, which Covers and PointerOnScreen then take along with a point. Those points
 * are in output pixels, so window coordinates go through ToOutputPx first.
 */
#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/video.h"

namespace platform {

namespace {

constexpr int kAspectWidth = 4;
constexpr int kAspectHeight = 3;

int ScreenCoordinate(double outputPx, int boxStartPx, int boxSizePx, int screenSizePx) {
  // A zero output size gives an empty box, which would divide by zero below.
  if (boxSizePx <= 0) return 0;
  double screen = std::floor((outputPx - boxStartPx) * screenSizePx / boxSizePx);
  return static_cast<int>(std::clamp(screen, 0.0, static_cast<double>(screenSizePx - 1)));
}

}  // namespace

Letterbox FitLetterbox(int outputWidthPx, int outputHeightPx) {
  int width = std::max(outputWidthPx, 0);
  int height = std::max(outputHeightPx, 0);
  // Cross-multiplied to compare the aspects without rounding: 1920 by 1080 gives 5760 >= 4320, so
  // the height limits and the box is 1440 wide at x 240.
  if (width * kAspectHeight >= height * kAspectWidth) {
    int boxWidth = height * kAspectWidth / kAspectHeight;
    return {(width - boxWidth) / 2, 0, boxWidth, height};
  }
  int boxHeight = width * kAspectHeight / kAspectWidth;
  return {0, (height - boxHeight) / 2, width, boxHeight};
}

bool Covers(const Letterbox& box, double xOutputPx, double yOutputPx) {
  return xOutputPx >= box.xPx && xOutputPx < box.xPx + box.widthPx && yOutputPx >= box.yPx &&
         yOutputPx < box.yPx + box.heightPx;
}

ScreenPoint PointerOnScreen(const Letterbox& box, double xOutputPx, double yOutputPx) {
  return {ScreenCoordinate(xOutputPx, box.xPx, box.widthPx, Video::kWidthPx),
          ScreenCoordinate(yOutputPx, box.yPx, box.heightPx, Video::kHeightPx)};
}

double ToOutputPx(int windowPt, int windowSizePt, int outputSizePx) {
  // Without a window size there is no scale, so the coordinate passes unchanged.
  if (windowSizePt <= 0) return windowPt;
  return static_cast<double>(windowPt) * outputSizePx / windowSizePt;
}

}  // namespace platform
