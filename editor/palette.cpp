#include "editor/palette.h"

#include <array>

#include "data/room_tables.h"
#include "draw/grid_geometry.h"
#include "draw/screen.h"
#include "draw/tile_set.h"
#include "editor/editor_state.h"

namespace editor {

namespace {

// One row of the palette: the top of its two cells, the last pointer row that selects
// it and its codes, left column first. The first row also takes the gap below it.
struct PaletteRow {
  int topPx;
  int lastPointerRowPx;
  std::array<data::TileCode, 2> codes;
};

constexpr auto kPaletteRows = std::to_array<PaletteRow>({
    {19, 35, {1, 5}},
    {36, 51, {8, 6}},
    {53, 68, {9, 10}},
    {70, 85, {3, 4}},
    {87, 102, {2, 7}},
    {104, 119, {0, 11}},
});

constexpr auto kColumnLeftPx = std::to_array<int>({9, 26});

// Frames lie on the gaps around a cell, one pixel out on every side.
constexpr int kFrameOutsetPx = 1;

void DrawFrame(draw::Screen& screen, PaletteCell cell, int colour) {
  screen.DrawBox(cell.leftPx - kFrameOutsetPx, cell.topPx - kFrameOutsetPx, cell.leftPx + draw::kTilePx,
                 cell.topPx + draw::kTilePx, colour);
}

void DrawChoiceFrame(Session& session, const ButtonChoice& choice) {
  if (std::optional<PaletteCell> cell = PaletteCellOf(choice.tile))
    DrawFrame(session.screen, *cell, choice.frameColour);
}

}  // namespace

std::optional<PaletteCell> PaletteCellOf(data::TileCode code) {
  for (const PaletteRow& row : kPaletteRows) {
    for (std::size_t column = 0; column < row.codes.size(); ++column) {
      if (row.codes[column] == code) return PaletteCell{kColumnLeftPx[column], row.topPx};
    }
  }
  return std::nullopt;
}

std::optional<data::TileCode> PaletteCodeAt(PaletteColumn column, int y) {
  for (const PaletteRow& row : kPaletteRows) {
    if (y >= row.topPx && y <= row.lastPointerRowPx) return row.codes[static_cast<std::size_t>(column)];
  }
  return std::nullopt;
}

void DrawPaletteCells(Session& session) {
  char style = data::RoomStyle(session.state.currentRoom);
  for (std::size_t column = 0; column < kColumnLeftPx.size(); ++column) {
    for (const PaletteRow& row : kPaletteRows) {
      draw::PutTile(session.screen, session.tiles, row.codes[column], style, draw::TileContext::Palette,
                    kColumnLeftPx[column], row.topPx);
    }
  }
}

void RedrawChoiceFrames(Session& session) {
  for (const PaletteRow& row : kPaletteRows) {
    for (int left : kColumnLeftPx) DrawFrame(session.screen, {left, row.topPx}, 0);
  }
  DrawChoiceFrame(session, session.state.Choice(kRightButtonState));
  DrawChoiceFrame(session, session.state.Choice(kLeftButtonState));
}

}  // namespace editor
