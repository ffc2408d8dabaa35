#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/video.h"

namespace testing_support {

// A golden screen is a committed picture of colour numbers, one hexadecimal digit a
// pixel and one line a pixel row, under a first line that names the mode and the area:
//   golden screen: 16 colours, 51x200 from 0,0
// Tests compare what the program drew with it pixel for pixel. On a difference the
// picture as drawn is written beside it as NAME-ACTUAL.txt. With ZUZAREVE_RENEW_GOLDEN
// set (scripts/renew-goldens.sh) a test writes what it draws as the new golden instead.

struct ScreenArea {
  int xPx = 0;
  int yPx = 0;
  int widthPx = platform::Video::kWidthPx;
  int heightPx = platform::Video::kHeightPx;
};

// The pixels of a whole graphics screen in one mode.
struct ScreenPixels {
  platform::ScreenMode mode;
  std::span<const std::uint8_t> pixels;
};
ScreenPixels PixelsOf(const platform::Video& video);

// Where the area of the screen differs from the golden picture NAME.txt in folder, or
// empty when every pixel is the same. Writes nothing.
std::string GoldenDifference(const std::string& folder, const std::string& name, ScreenPixels screen,
                             ScreenArea area = {});

// The same as a check: a difference writes NAME-ACTUAL.txt beside the golden, and with
// ZUZAREVE_RENEW_GOLDEN set the golden is written anew and nothing differs.
std::string CheckGolden(const std::string& folder, const std::string& name, ScreenPixels screen,
                        ScreenArea area = {});

// The pixels of a golden picture row by row, and its area.
std::vector<std::uint8_t> ReadGolden(const std::string& folder, const std::string& name, ScreenArea& area);

}  // namespace testing_support
