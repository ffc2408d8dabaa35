#include "draw/tile_set.h"

#include "draw/grid_geometry.h"
#include "draw/memory_image.h"

namespace draw {

namespace {

constexpr std::uint16_t kDottedLine = 0x5555;

// Where each composed tile is drawn before it is captured, left to right from x = 1.
constexpr auto kComposedLeftPx = std::to_array<int>({1, 18, 34, 50});
static_assert(kComposedLeftPx.size() == kComposedTileCount);

// The two hatched tiles start from these slots of the sheet.
constexpr int kHatchedStyle1Slot = 16;
constexpr int kHatchedStyle0Slot = 13;

// A crossed tile: a dotted outline with a diagonal cross inside.
struct CrossedTile {
  int leftPx;
  int outlineColour;
};

void DrawCrossedTile(Screen& screen, CrossedTile tile, int crossColour) {
  int left = tile.leftPx;
  int right = left + kTilePx - 1;
  screen.DrawBox(left, 0, right, kTilePx - 1, tile.outlineColour, kDottedLine);
  screen.DrawLine(left + 2, 2, right - 2, kTilePx - 3, crossColour);
  screen.DrawLine(right - 2, 2, left + 2, kTilePx - 3, crossColour);
}

// 36 diagonals that set every pixel with x − y even in the square (0, 0)–(34, 34) to
// colour 0: the hatching of the two tiles from the sheet.
void HatchLeftSquare(Screen& screen) {
  constexpr int kSquareEnd = 34;
  for (int i = 0; i <= kSquareEnd; i += 2) {
    screen.DrawLine(0, i, kSquareEnd - i, kSquareEnd, 0);
    screen.DrawLine(i, 0, kSquareEnd, kSquareEnd - i, 0);
  }
}

std::span<const std::int16_t> SlotWords(const ImageBank& bank, int slot) {
  return std::span<const std::int16_t>(bank).subspan(kSlotWords * static_cast<std::size_t>(slot));
}

}  // namespace

void BuildTileSet(Screen& screen, platform::Files& files, std::string_view tileSheetFile, int crossColour,
                  TileSet& tiles) {
  LoadMemoryImage(files, tileSheetFile, tiles.bank);
  screen.ClearScreen();
  PutImage(screen, kComposedLeftPx[0], 0, SlotWords(tiles.bank, kHatchedStyle1Slot), 0, PutAction::Xor);
  PutImage(screen, kComposedLeftPx[1], 0, SlotWords(tiles.bank, kHatchedStyle0Slot), 0, PutAction::Xor);
  DrawCrossedTile(screen, {kComposedLeftPx[2], 4}, crossColour);
  DrawCrossedTile(screen, {kComposedLeftPx[3], 8}, 1);
  HatchLeftSquare(screen);
  for (std::size_t i = 0; i < tiles.composed.size(); ++i) {
    int left = kComposedLeftPx[i];
    GetImage(screen, left, 0, left + kTilePx - 1, kTilePx - 1, tiles.composed[i], 0);
  }
  screen.ClearScreen();
}

PutAction ActionOf(TileContext context) {
  return context == TileContext::Paint ? PutAction::Pset : PutAction::Xor;
}

std::span<const std::int16_t> WordsOf(const TileSet& tiles, TileImage image) {
  if (image.source == TileImage::Source::Composed) return tiles.Composed(image.index);
  return SlotWords(tiles.bank, image.index);
}

void PutTile(Screen& screen, const TileSet& tiles, data::TileCode code, char roomStyle, TileContext context,
             int x, int y) {
  if (std::optional<TileImage> image = ImageOfTile(code, roomStyle, context)) {
    PutImage(screen, x, y, WordsOf(tiles, *image), 0, ActionOf(context));
  }
}

}  // namespace draw
