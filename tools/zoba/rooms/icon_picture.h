#pragma once

#include <cstdint>
#include <vector>

#include "tools/zoba/rooms/render_picture.h"

namespace zoba {

// The program's icon: the gem of our 16-colour demo tiles, each pixel a square so that
// it stays sharp; colour 0 is the clear background. sizePx is at least 16.
Picture IconPicture(int sizePx);

// The same picture as red, green, blue and alpha bytes, row by row, for a window icon.
std::vector<std::uint8_t> IconRgba(const Picture& icon);

}  // namespace zoba
