/*
 * Sorts the slots of a tile sheet file into tiles, empty and invalid ones, and draws them as a
 * labelled grid. ReadSheetSlots turns the file's data into words, settles the colour mode by
 * counting the blocks that fit each mode, and only then judges each slot by that mode.
 * DrawSheetPicture relies on the result: the mode sets the screen and the colours, the contents
 * choose frame and cross, and the words supply the pixels.
 */
#include "tools/zoba/demo/sheet_picture.h"

#include <algorithm>
#include <string>

#include "draw/draw_text.h"
#include "draw/image_block.h"
#include "draw/memory_image.h"
#include "draw/screen.h"
#include "tools/zoba/demo/demo_tile_art.h"
#include "tools/zoba/demo/sheet_slots.h"

namespace zoba {

namespace {

// Nine cells of 35 pixels take 315 of the 320 across. The 34 slots need four rows of 46, so the
// grid ends at 184, just above the legend at 186.
constexpr int kColumns = 9;
constexpr int kCellWidthPx = 35;
constexpr int kCellHeightPx = 46;
constexpr int kTileLeftPx = 10;
constexpr int kTileTopPx = 12;
constexpr int kTagTopPx = 33;
constexpr int kLegendTopPx = 186;
constexpr int kLegendLinePx = 7;
// Every second bit is set, so every second pixel of the line is drawn.
constexpr std::uint16_t kDottedLine = 0x5555;

struct SheetColours {
  int frame;
  int label;
  int tag;
  int invalid;
};

// The 4-colour mode has only the numbers 0 to 3, so tag and label share one there.
SheetColours ColoursOf(platform::ScreenMode mode) {
  return mode == platform::ScreenMode::Colour4 ? SheetColours{1, 3, 3, 2} : SheetColours{8, 7, 14, 12};
}

// Low byte first: 34, 12 in hexadecimal make the word 0x1234. The size is rounded up, so an odd
// last byte becomes the low half of a final word.
std::vector<std::int16_t> WordsOf(std::span<const std::uint8_t> bytes) {
  std::vector<std::int16_t> words((bytes.size() + 1) / 2, 0);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    words[i / 2] =
        static_cast<std::int16_t>(static_cast<std::uint16_t>(words[i / 2]) | (bytes[i] << (8 * (i % 2))));
  }
  return words;
}

// A block's first word counts bits, not pixels: 16 pixels of 2 bits give 32 in the 4-colour mode.
int BitsPerPixelRow(platform::ScreenMode mode) {
  return mode == platform::ScreenMode::Colour4 ? 2 * kTilePx : kTilePx;
}

// Reads two header words without checking that they exist, so callers do that first. The last
// condition refuses a block that the data cuts short.
bool HoldsTileOf(const std::vector<std::int16_t>& words, int slot, platform::ScreenMode mode) {
  std::size_t first = SlotFirstWord(slot);
  return words[first] == BitsPerPixelRow(mode) && words[first + 1] == kTilePx &&
         first + draw::ImageBlockWords(mode, kTilePx, kTilePx) <= words.size();
}

// The end is clipped to the data, so a slot cut short is judged by the words it has.
bool AllZero(const std::vector<std::int16_t>& words, int slot) {
  auto first = words.begin() + static_cast<std::ptrdiff_t>(SlotFirstWord(slot));
  auto last = words.begin() + static_cast<std::ptrdiff_t>(std::min(words.size(), SlotFirstWord(slot + 1)));
  return std::all_of(first, last, [](std::int16_t word) { return word == 0; });
}

int CountTiles(const std::vector<std::int16_t>& words, platform::ScreenMode mode) {
  int count = 0;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (SlotFirstWord(slot) + 2 <= words.size() && HoldsTileOf(words, slot, mode)) ++count;
  }
  return count;
}

SlotContent ContentOf(const std::vector<std::int16_t>& words, int slot, platform::ScreenMode mode) {
  // The length check comes first because both tests after it need the slot to begin within the
  // data. Zeros must be ruled out here, as their header would otherwise make the slot invalid.
  if (SlotFirstWord(slot) + 2 > words.size() || AllZero(words, slot)) return SlotContent::Empty;
  return HoldsTileOf(words, slot, mode) ? SlotContent::Tile : SlotContent::Invalid;
}

std::string_view TagOf(int slot) {
  auto used = std::find_if(kUsedSlots.begin(), kUsedSlots.end(),
                           [slot](const UsedSlot& u) { return u.slot == slot; });
  return used == kUsedSlots.end() ? std::string_view() : used->tag;
}

void DrawSlot(draw::Screen& screen, const draw::GlyphTable& glyphs, const SheetSlots& sheet, int slot) {
  SheetColours colours = ColoursOf(sheet.mode);
  // Slot 20 is in column 2 of row 2, both counted from 0, so its cell starts at 70, 92.
  int left = kCellWidthPx * (slot % kColumns);
  int top = kCellHeightPx * (slot / kColumns);
  int tileX = left + kTileLeftPx;
  int tileY = top + kTileTopPx;
  std::string number = std::to_string(slot);
  // A character takes 6 pixels, the last of them a gap, hence the + 1: "20" starts (16 - 12 + 1) /
  // 2 = 2 pixels into the tile's width.
  draw::DrawText(screen, glyphs, tileX + (kTilePx - 6 * static_cast<int>(number.size()) + 1) / 2, top + 4,
                 number, colours.label);
  SlotContent content = sheet.contents[slot];
  // The frame lies one pixel outside the tile, so the tile drawn next leaves it whole.
  screen.DrawBox(tileX - 1, tileY - 1, tileX + kTilePx, tileY + kTilePx,
                 content == SlotContent::Invalid ? colours.invalid : colours.frame,
                 content == SlotContent::Empty ? kDottedLine : draw::kSolidLine);
  if (content == SlotContent::Tile) {
    draw::PutImage(screen, tileX, tileY, sheet.words, SlotFirstWord(slot), draw::PutAction::Pset);
  } else if (content == SlotContent::Invalid) {
    screen.DrawLine(tileX, tileY, tileX + kTilePx - 1, tileY + kTilePx - 1, colours.invalid);
    screen.DrawLine(tileX + kTilePx - 1, tileY, tileX, tileY + kTilePx - 1, colours.invalid);
  }
  std::string_view tag = TagOf(slot);
  // "mark2" is 29 pixels wide and starts 3 into the cell. A slot without a tag gives -1, which
  // only moves the start of a text with no characters.
  int tagWidthPx = 6 * static_cast<int>(tag.size()) - 1;
  draw::DrawText(screen, glyphs, left + (kCellWidthPx - tagWidthPx) / 2, top + kTagTopPx, tag, colours.tag);
}

}  // namespace

SheetSlots ReadSheetSlots(std::span<const std::uint8_t> file) {
  draw::MemoryImageFile image = draw::DecodeMemoryImage(file);
  SheetSlots sheet;
  sheet.words = WordsOf(image.data);
  // A tie, such as a sheet without any tile, keeps the default of 16 colours.
  if (CountTiles(sheet.words, platform::ScreenMode::Colour4) >
      CountTiles(sheet.words, platform::ScreenMode::Colour16)) {
    sheet.mode = platform::ScreenMode::Colour4;
  }
  // One entry is added for every slot in order, since DrawSlot indexes the contents by slot
  // number.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    sheet.contents.push_back(ContentOf(sheet.words, slot, sheet.mode));
  }
  return sheet;
}

void DrawSheetPicture(const SheetSlots& sheet, const draw::GlyphTable& glyphs, platform::Video& video) {
  draw::Screen screen(video);
  screen.SetGraphicsMode(sheet.mode);
  if (sheet.mode == platform::ScreenMode::Colour4) screen.SelectPalette(0);
  screen.ClearScreen();
  for (int slot = 0; slot < kSlotCount; ++slot) DrawSlot(screen, glyphs, sheet, slot);
  SheetColours colours = ColoursOf(sheet.mode);
  std::string_view mode = sheet.mode == platform::ScreenMode::Colour4 ? "4 colours" : "16 colours";
  draw::DrawText(screen, glyphs, 2, kLegendTopPx, mode, colours.label);
  draw::DrawText(screen, glyphs, 86, kLegendTopPx, "c: tile code   /: room style", colours.label);
  draw::DrawText(screen, glyphs, 86, kLegendTopPx + kLegendLinePx, "dotted: empty   crossed: invalid",
                 colours.label);
}

}  // namespace zoba
