#include "draw/draw_text.h"

#include <array>
#include <charconv>

#include "draw/draw_commands.h"
#include "draw/glyph_table.h"
#include "draw/screen.h"

namespace draw {

namespace {

constexpr int kCellWidthPx = 6;
constexpr std::string_view kQuestionMarkHook = "r2fgl";

char Folded(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// The colour goes through the command "c" so that it is taken exactly as a command
// string would take its number; the text lives on the stack.
void SetColourByCommand(Screen& screen, int colour) {
  std::array<char, 16> command{'c'};
  char* end = std::to_chars(command.data() + 1, command.data() + command.size(), colour).ptr;
  DrawCommands(screen, std::string_view(command.data(), static_cast<std::size_t>(end - command.data())));
}

// The blind move "bm cx,y" that starts every glyph: no drawing, the pen in the middle of its pixel.
void MovePenTo(Screen& screen, int x, int y) {
  screen.State().SetPen(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

void DrawCharacter(Screen& screen, const GlyphTable& glyphs, int cx, int y, char ch, int colour) {
  switch (ch) {
    case ' ':
      return MovePenTo(screen, cx, y);
    case '.':
      return screen.PlotPoint(cx + 2, y + 4, colour);
    case ':':
      screen.PlotPoint(cx + 2, y + 3, colour);
      return screen.PlotPoint(cx + 2, y + 1, colour);
    case '?':
      MovePenTo(screen, cx, y);
      DrawCommands(screen, kQuestionMarkHook);
      return screen.PlotPoint(cx + 1, y + 4, colour);
    default:
      if (std::optional<std::string_view> glyph = glyphs.Glyph(ch)) {
        MovePenTo(screen, cx, y);
        DrawCommands(screen, *glyph);
      }
  }
}

}  // namespace

void DrawText(Screen& screen, const GlyphTable& glyphs, int x, int y, std::string_view text, int colour) {
  SetColourByCommand(screen, colour);
  int cx = x;
  for (char ch : text) {
    DrawCharacter(screen, glyphs, cx, y, Folded(ch), colour);
    cx += kCellWidthPx;
  }
}

}  // namespace draw
