#include "tools/zoba/rooms/icon_picture.h"

#include <algorithm>
#include <sstream>

#include "tools/zoba/demo/demo_sources.h"
#include "tools/zoba/demo/demo_tile_art.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

// The gem: what every room of the game is about, and readable at 16 pixels.
constexpr int kIconSlot = 8;

}  // namespace

Picture IconPicture(int sizePx) {
  std::vector<TileArt> tiles =
      ParseTileArt("16-colour tile art", kTilesEgaSource, platform::ScreenMode::Colour16);
  auto gem =
      std::find_if(tiles.begin(), tiles.end(), [](const TileArt& tile) { return tile.slot == kIconSlot; });
  if (gem == tiles.end()) throw ToolError("the demo tile art has no gem to make the icon of");
  std::ostringstream console;
  platform::Video video(console);
  video.SetGraphicsMode(platform::ScreenMode::Colour16);
  Picture tile = BlankPicture(kTilePx, kTilePx, video);
  for (int y = 0; y < kTilePx; ++y) {
    for (int x = 0; x < kTilePx; ++x) tile.At(x, y) = gem->pixels[y][x];
  }
  tile.clearColour = 0;
  // Every pixel of the gem a whole square: at a size between two multiples of 16 (24),
  // the largest that fits, centred on a clear margin; a theme scaling a larger icon
  // down would blur it.
  Picture gemPicture = Scaled(tile, sizePx / kTilePx);
  Picture icon = BlankPicture(sizePx, sizePx, video);
  icon.clearColour = 0;
  int marginPx = (sizePx - gemPicture.widthPx) / 2;
  Paste(gemPicture, icon, marginPx, marginPx);
  return icon;
}

std::vector<std::uint8_t> IconRgba(const Picture& icon) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(icon.pixels.size() * 4);
  for (std::uint8_t colour : icon.pixels) {
    const platform::Rgb& rgb = icon.palette[colour];
    bool clear = icon.clearColour && colour == *icon.clearColour;
    bytes.insert(bytes.end(), {rgb.r, rgb.g, rgb.b, static_cast<std::uint8_t>(clear ? 0 : 255)});
  }
  return bytes;
}

}  // namespace zoba
