#include <array>

#include "draw/tile_set.h"

namespace draw {

namespace {

constexpr TileImage Slot(int slot) { return {TileImage::Source::Slot, slot}; }
constexpr TileImage Composed(int number) { return {TileImage::Source::Composed, number}; }

// The image of each code that has one, by room style; codes 1, 8 and 9 differ between
// the styles. Code 0 shows an image only in the palette and when painted, so a full
// redraw leaves the cleared screen there; code 12 is only ever drawn in the grid.
struct CodeImages {
  std::array<TileImage, 2> byStyle;
  bool inGrid;
  // The palette's codes are also the ones that can be painted.
  bool inPalette;
};

constexpr auto kCodeImages = std::to_array<CodeImages>({
    {{Slot(9), Slot(9)}, false, true},         // 0
    {{Slot(13), Slot(16)}, true, true},        // 1
    {{Slot(8), Slot(8)}, true, true},          // 2
    {{Slot(12), Slot(12)}, true, true},        // 3
    {{Slot(14), Slot(14)}, true, true},        // 4
    {{Slot(15), Slot(15)}, true, true},        // 5
    {{Slot(6), Slot(6)}, true, true},          // 6
    {{Slot(2), Slot(2)}, true, true},          // 7
    {{Composed(4), Composed(3)}, true, true},  // 8
    {{Composed(2), Composed(1)}, true, true},  // 9
    {{Slot(1), Slot(1)}, true, true},          // 10
    {{Slot(0), Slot(0)}, true, true},          // 11
    {{Slot(0), Slot(0)}, true, false},         // 12
});

}  // namespace

std::optional<TileImage> ImageOfTile(data::TileCode code, char roomStyle, TileContext context) {
  if (code < 0 || static_cast<std::size_t>(code) >= kCodeImages.size()) return std::nullopt;
  const CodeImages& images = kCodeImages[static_cast<std::size_t>(code)];
  bool shown = context == TileContext::Grid ? images.inGrid : images.inPalette;
  if (!shown) return std::nullopt;
  return images.byStyle[roomStyle == '1' ? 1 : 0];
}

}  // namespace draw
