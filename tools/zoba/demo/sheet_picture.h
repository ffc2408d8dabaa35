#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "draw/glyph_table.h"
#include "platform/video.h"

namespace zoba {

// What a slot of a tile sheet holds.
enum class SlotContent : std::uint8_t { Empty, Tile, Invalid };

struct SheetSlots {
  platform::ScreenMode mode = platform::ScreenMode::Colour16;
  std::vector<SlotContent> contents;
  // The file's data in words, as the editor loads it.
  std::vector<std::int16_t> words;
};

// Takes a tile sheet's memory-image file apart, slot by slot. The mode is the one whose
// 16x16 blocks the slots hold more of (16 bits wide: 16 colours, 32 wide: 4 colours);
// a block of the other mode, of another size or cut short by the file is invalid, a
// slot of zeros or past the data empty.
SheetSlots ReadSheetSlots(std::span<const std::uint8_t> file);

// The 34 slots in a labelled grid on a 320x200 screen of the sheet's mode: each slot's
// number, its tile in a frame, and what the editor shows it for; an empty slot has a
// dotted frame, an invalid one a cross.
void DrawSheetPicture(const SheetSlots& sheet, const draw::GlyphTable& glyphs, platform::Video& video);

}  // namespace zoba
