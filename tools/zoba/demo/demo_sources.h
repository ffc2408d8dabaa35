#pragma once

#include <string_view>

namespace zoba {

// The readable sources of the demo game folder, compiled in from assets/ so that
// zoba demo needs no source tree.
extern const std::string_view kFontSource;
extern const std::string_view kTilesEgaSource;
extern const std::string_view kTilesCgaSource;
extern const std::string_view kRoomsSource;
extern const std::string_view kTitleSource;
extern const std::string_view kHelpSource;

}  // namespace zoba
