#pragma once

#include <string_view>

namespace platform {

// The program's icon: sizePx by sizePx pixels of red, green, blue and alpha bytes, row
// by row.
struct WindowIcon {
  int sizePx = 0;
  std::string_view rgba;
};

}  // namespace platform
