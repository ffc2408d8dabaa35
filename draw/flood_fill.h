#pragma once

#include <cstdint>

#include "draw/line_rule.h"
#include "platform/video.h"

namespace draw {

// Paints with fill every pixel reachable from seed through horizontal and vertical
// neighbours that are not of the border colour, spreading along horizontal runs. A run
// that was all fill colour already passes nothing on to the rows above and below.
// Raises "Out of memory" only when the work list cannot grow. The seed must lie on the
// screen and not be of the border colour.
void FloodFill(platform::Video& video, Point seed, std::uint8_t fill, std::uint8_t border);

}  // namespace draw
