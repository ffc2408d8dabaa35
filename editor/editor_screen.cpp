#include "editor/editor_screen.h"

#include <array>
#include <string>

#include "data/room_file.h"
#include "data/room_tables.h"
#include "draw/draw_commands.h"
#include "draw/draw_text.h"
#include "draw/glyph_table.h"
#include "draw/grid_geometry.h"
#include "draw/screen.h"
#include "draw/tile_set.h"
#include "editor/display_profile.h"
#include "editor/editor_state.h"
#include "editor/layout.h"
#include "editor/palette.h"
#include "editor/room_edits.h"
#include "platform/pc.h"

namespace editor {

namespace {

constexpr Box kSidebarFrame{0, 0, 50, 190};

// What a sidebar text shows: its own letters, or a number of the current room.
enum class Shows : std::uint8_t { Letters, RoomNumber, GemCount };

struct SidebarText {
  Shows shows;
  std::string_view letters;
  int x;
  int y;
  TextColour colour;
};

// The room number and the gem count stand right of their labels; each menu word has
// its first letter highlighted.
constexpr auto kSidebarTexts = std::to_array<SidebarText>({
    {Shows::Letters, "room", 7, 9, kLabel},
    {Shows::RoomNumber, "", 28, 9, kLabel},
    {Shows::Letters, "gems", 5, 122, kLabel},
    {Shows::GemCount, "", 35, 122, kHighlight},
    {Shows::Letters, "s", 14, 130, kHighlight},
    {Shows::Letters, "ave", 20, 130, kLabel},
    {Shows::Letters, "q", 14, 137, kHighlight},
    {Shows::Letters, "uit", 20, 137, kLabel},
    {Shows::Letters, "h", 14, 144, kHighlight},
    {Shows::Letters, "elp", 20, 144, kLabel},
});

// The credit fills the sidebar's last line: eight characters.
constexpr auto kVersionTexts = std::to_array<PlacedText>({
    {"v1.0", 14, 177, Colour(1)},
    {"by zuza ", 2, 183, Colour(1)},
});

std::string TextOf(const SidebarText& text, int room) {
  switch (text.shows) {
    case Shows::RoomNumber:
      // A number is written with a leading blank, so its digits start one cell right.
      return " " + std::to_string(room);
    case Shows::GemCount:
      return std::string(data::GemCountText(room));
    case Shows::Letters:
      break;
  }
  return std::string(text.letters);
}

void DrawSidebar(Session& session) {
  session.screen.DrawBox(kSidebarFrame.left, kSidebarFrame.top, kSidebarFrame.right, kSidebarFrame.bottom,
                         session.profile.sidebarColour);
  for (const SidebarText& text : kSidebarTexts) {
    draw::DrawText(session.screen, session.glyphs, text.x, text.y, TextOf(text, session.state.currentRoom),
                   text.colour.Of(session.profile));
  }
}

std::string LogoWord(const draw::GlyphTable& glyphs, int x, int y, std::string_view letters) {
  // The interpreter skips the blank that leads every written number.
  std::string commands = "bm " + std::to_string(x) + ", " + std::to_string(y) + "c1s8";
  for (char letter : letters) commands += glyphs.Letter(letter);
  return commands;
}

// "zoba" above "edit" at twice the font's size, each drawn four times one pixel apart
// for strokes two pixels thick. The scale goes back to normal for the text renderer.
void DrawLogo(Session& session) {
  constexpr auto kLeftPx = std::to_array<int>({2, 3});
  constexpr auto kTopPx = std::to_array<int>({155, 156});
  constexpr int kSecondWordBelowPx = 11;
  for (int x : kLeftPx) {
    for (int y : kTopPx) {
      draw::DrawCommands(session.screen, LogoWord(session.glyphs, x, y, "zoba"));
      draw::DrawCommands(session.screen, LogoWord(session.glyphs, x, y + kSecondWordBelowPx, "edit") + "s4");
    }
  }
}

void DrawRoom(Session& session) {
  EditorState& state = session.state;
  if (!state.keepBufferFlag) {
    data::ReadRoom(session.pc.UseDisk(), state.currentRoom, state.roomGrid);
    RoomInFile(session);
  }
  DrawRoomGrid(session.screen, session.tiles, state.roomGrid, state.currentRoom);
}

}  // namespace

void DrawRoomGrid(draw::Screen& screen, const draw::TileSet& tiles, const data::RoomGrid& grid, int room) {
  char style = data::RoomStyle(room);
  for (int row = 1; row <= data::RoomGrid::kRows; ++row) {
    for (int column = 1; column <= data::RoomGrid::kColumns; ++column) {
      draw::PutTile(screen, tiles, grid.At(column, row), style, draw::TileContext::Grid,
                    draw::CellLeftPx(column), draw::CellTopPx(row));
    }
  }
}

void FullRedraw(Session& session) {
  session.screen.ClearScreen();
  DrawSidebar(session);
  DrawLogo(session);
  DrawTexts(session, kVersionTexts);
  DrawPaletteCells(session);
  DrawRoom(session);
}

}  // namespace editor
