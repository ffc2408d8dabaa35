#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "data/room_grid.h"
#include "draw/image_block.h"
#include "draw/screen.h"
#include "platform/files.h"

namespace draw {

// The tile sheet of the display mode, loaded from word 0: image slot k starts at word
// 69·k, so slots 0 to 33 fit.
inline constexpr std::size_t kImageBankWords = 2347;
inline constexpr std::size_t kSlotWords = 69;
using ImageBank = std::array<std::int16_t, kImageBankWords>;

// One 16×16 image block captured from the screen; room enough for the 16-colour mode.
inline constexpr std::size_t kComposedTileWords = 130;
using ComposedTile = std::array<std::int16_t, kComposedTileWords>;

inline constexpr int kComposedTileCount = 4;

struct TileSet {
  ImageBank bank{};
  // Numbered 1 to 4; composed[0] is ComposedTile 1.
  std::array<ComposedTile, kComposedTileCount> composed{};

  const ComposedTile& Composed(int number) const { return composed[static_cast<std::size_t>(number - 1)]; }
};

// Loads the tile sheet into the bank and builds the four composed tiles by drawing them
// on the screen and capturing them; leaves the screen cleared. A sheet longer than the
// bank or not a memory-image file is "Bad file mode", a missing one "File not found".
void BuildTileSet(Screen& screen, platform::Files& files, std::string_view tileSheetFile, int crossColour,
                  TileSet& tiles);

// Where a tile code is shown: the room grid and the palette put their images with XOR
// on a cleared screen, painting one cell puts its image with PSET over the old tile.
enum class TileContext : std::uint8_t { Grid, Palette, Paint };

PutAction ActionOf(TileContext context);

// The image that stands for a tile code: a slot of the bank or a composed tile.
struct TileImage {
  enum class Source : std::uint8_t { Slot, Composed };
  Source source;
  int index;  // the slot 0 to 33, or the composed tile 1 to 4

  bool operator==(const TileImage&) const = default;
};

// Nothing for a code that draws nothing in that context. roomStyle is the current
// room's style, '0' or '1': it chooses the images of codes 1, 8 and 9.
std::optional<TileImage> ImageOfTile(data::TileCode code, char roomStyle, TileContext context);

// The words of an image, from its block's first word on.
std::span<const std::int16_t> WordsOf(const TileSet& tiles, TileImage image);

// Puts the image of a tile code with its top-left corner at (x, y) with the context's
// action; a code without an image there leaves the screen as it was.
void PutTile(Screen& screen, const TileSet& tiles, data::TileCode code, char roomStyle, TileContext context,
             int x, int y);

}  // namespace draw
