#pragma once

#include <cstdint>

#include "draw/box.h"
#include "platform/video.h"

namespace draw {

// Paints with fill every pixel reachable from seed through horizontal and vertical
// neighbours that are not of the border colour, spreading along horizontal runs. A run
// that was all fill colour already passes nothing on to the rows above and below.
// The fill stays in the clip box. Raises "Out of memory" only when the work list cannot
// grow. The seed must lie in the clip box and not be of the border colour.
void FloodFill(platform::Video& video, const Box& clip, Point seed, std::uint8_t fill, std::uint8_t border);

}  // namespace draw
