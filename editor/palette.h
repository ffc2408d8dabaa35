#pragma once

#include <optional>

#include "data/room_grid.h"
#include "editor/session.h"

namespace editor {

// The sidebar's twelve tiles in two columns; a click chooses one for the button.
enum class PaletteColumn : std::uint8_t { Left = 0, Right = 1 };

struct PaletteCell {
  int leftPx;
  int topPx;
};

// The cell that shows a code of the palette (0 to 11); nothing for any other code.
std::optional<PaletteCell> PaletteCellOf(data::TileCode code);

// The code that a pointer at row y selects in a column, the rows' bounds inclusive;
// the gap rows between cells and the rows above and below the palette select nothing.
std::optional<data::TileCode> PaletteCodeAt(PaletteColumn column, int y);

// The palette images of the current room's style, put with XOR on the cleared screen.
void DrawPaletteCells(Session& session);

// Erases every frame position, then frames each button's chosen tile, the left
// button's last so that it covers the right button's on a shared edge.
void RedrawChoiceFrames(Session& session);

}  // namespace editor
