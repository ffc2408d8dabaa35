/*
 * Turns parsed tile art into a memory-image file by drawing each tile on an in-memory screen and
 * reading it back with GetImage. The slots are checked before anything is drawn. Then the tiles
 * pass one after another through the same top-left corner of one screen into their own places in a
 * shared word bank, which is cut after its furthest block and stored low byte first.
 */
#include "tools/zoba/demo/demo_tile_sheet.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "draw/image_block.h"
#include "draw/memory_image.h"
#include "draw/screen.h"
#include "tools/zoba/demo/sheet_slots.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

// The set catches a slot given twice, and afterwards shows which of the used slots never came.
void CheckSlots(const std::vector<TileArt>& tiles) {
  std::set<int> seen;
  for (const TileArt& tile : tiles) {
    if (tile.slot < 0 || tile.slot >= kSlotCount) {
      throw ToolError("tile art: slot " + std::to_string(tile.slot) + " is not one of 0 to 33");
    }
    if (!seen.insert(tile.slot).second)
      throw ToolError("tile art: slot " + std::to_string(tile.slot) + " twice");
  }
  for (const UsedSlot& used : kUsedSlots) {
    if (!seen.contains(used.slot))
      throw ToolError("tile art: slot " + std::to_string(used.slot) + " is missing");
  }
}

void DrawTile(draw::Screen& screen, const TileArt& tile) {
  for (int y = 0; y < kTilePx; ++y) {
    for (int x = 0; x < kTilePx; ++x) screen.PlotPoint(x, y, tile.pixels[y][x]);
  }
}

std::vector<std::uint8_t> LittleEndianBytes(const std::vector<std::int16_t>& words) {
  std::vector<std::uint8_t> bytes;
  for (std::int16_t word : words) {
    // As unsigned, -2 is 0xFFFE and is stored as FE, then FF.
    auto value = static_cast<std::uint16_t>(word);
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> BuildTileSheet(const std::vector<TileArt>& tiles, platform::ScreenMode mode) {
  CheckSlots(tiles);
  std::ostringstream console;
  platform::Video video(console);
  draw::Screen screen(video);
  screen.SetGraphicsMode(mode);
  std::vector<std::int16_t> bank(draw::kImageBankWords, 0);
  std::size_t usedWords = 0;
  for (const TileArt& tile : tiles) {
    DrawTile(screen, tile);
    draw::GetImage(screen, 0, 0, kTilePx - 1, kTilePx - 1, bank, SlotFirstWord(tile.slot));
    // Tiles may come in any slot order, so the furthest end counts, not the last tile's; slots
    // skipped below it stay zero.
    usedWords = std::max(usedWords, SlotFirstWord(tile.slot) + draw::ImageBlockWords(mode, kTilePx, kTilePx));
  }
  bank.resize(usedWords);
  return draw::EncodeMemoryImage(0, 0, LittleEndianBytes(bank));
}

}  // namespace zoba
