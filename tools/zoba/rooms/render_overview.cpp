/*
 * Composes one big picture with the renderer's screen as scratch space: a label is drawn in the
 * screen's top-left corner and copied out, then the room is drawn and pasted below it. Render
 * clears that same screen, so the label has to be copied first. ReadLabelFont settles beforehand
 * which way labels are drawn, and its empty result is a normal case. Only colour numbers are
 * moved, which works because the overview takes its palette from the same display.
 */
#include "tools/zoba/rooms/render_overview.h"

#include <string>

#include "data/font_file.h"
#include "draw/draw_text.h"
#include "platform/run_time_error.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

constexpr int kRoomsAcross = 5;
constexpr int kMarginPx = 8;
// Room enough for the console font's 8 pixel rows; the vector font's letters are 5 tall.
constexpr int kLabelHeightPx = 10;
constexpr int kVectorLabelTopPx = 1;
constexpr int kVectorCellPx = 6;
constexpr int kRoomPitchXPx = kRoomWidthPx + kMarginPx;
constexpr int kRoomPitchYPx = kLabelHeightPx + kRoomHeightPx + kMarginPx;
constexpr int kOverviewWidthPx = kMarginPx + kRoomsAcross * kRoomPitchXPx;
// The rooms across also serve as the number of rows, so the two must stay equal. The sizes come to
// 8 + 5 * 264 = 1328 by 8 + 5 * 210 = 1058, with a margin on all four sides.
constexpr int kOverviewHeightPx = kMarginPx + kRoomsAcross * kRoomPitchYPx;

// The gem count follows the words.
std::string LabelWords(int room) { return "room " + std::to_string(room) + "  gems "; }

// Colours and words as the sidebar shows them: the words in the label colour, the gem
// count highlighted.
void DrawVectorLabel(RoomRenderer& renderer, const draw::GlyphTable& glyphs, int room) {
  std::string words = LabelWords(room);
  const editor::DisplayProfile& profile = renderer.Profile();
  try {
    draw::DrawText(renderer.Screen(), glyphs, 0, kVectorLabelTopPx, words, profile.labelColour);
    // The count starts in the cell after the words: for room 7 they are 13 characters long, so it
    // starts at 6 * 13 = 78.
    draw::DrawText(renderer.Screen(), glyphs, kVectorCellPx * static_cast<int>(words.size()),
                   kVectorLabelTopPx, data::GemCountText(room), profile.highlightColour);
  } catch (const platform::RunTimeError& error) {
    throw ToolError(std::string(data::kFontFileName) + ": a letter of the label of room " +
                    std::to_string(room) + " cannot be drawn (" + error.what() + ")");
  }
}

// The console font writes in the mode's text colour on whole 8-pixel cells.
void DrawConsoleLabel(RoomRenderer& renderer, int room) {
  renderer.Display().SetCursor(1, 1);
  renderer.Display().PrintLine(LabelWords(room) + std::string(data::GemCountText(room)));
}

void PlaceLabel(RoomRenderer& renderer, const std::optional<draw::GlyphTable>& font, int room,
                Picture& overview, int x, int y) {
  renderer.Screen().ClearScreen();
  if (font) {
    DrawVectorLabel(renderer, *font, room);
  } else {
    DrawConsoleLabel(renderer, room);
  }
  CopyFromScreen(renderer.Display(), 0, 0, kRoomWidthPx, kLabelHeightPx, overview, x, y);
}

}  // namespace

std::optional<draw::GlyphTable> ReadLabelFont(platform::Files& files) {
  draw::GlyphTable glyphs;
  try {
    data::ReadFontFile(files, glyphs.Letters());
  } catch (const platform::RunTimeError& error) {
    // Just an absent file leads to the console font; a font file that fails in another way is
    // reported instead of being passed over.
    if (error.Code() == platform::ErrorCode::FileNotFound) return std::nullopt;
    throw ToolError(std::string(data::kFontFileName) + ": " + error.what());
  }
  return glyphs;
}

Picture RenderOverview(RoomRenderer& renderer, const AllRooms& rooms,
                       const std::optional<draw::GlyphTable>& font) {
  Picture overview = BlankPicture(kOverviewWidthPx, kOverviewHeightPx, renderer.Display());
  for (int room = 1; room <= data::kRoomCount; ++room) {
    int x = kMarginPx + kRoomPitchXPx * ((room - 1) % kRoomsAcross);
    // Room 7 has index 6, so it is in column 1 and row 1 counted from 0: x = 8 + 264 = 272 and y =
    // 8 + 210 = 218.
    int y = kMarginPx + kRoomPitchYPx * ((room - 1) / kRoomsAcross);
    PlaceLabel(renderer, font, room, overview, x, y);
    Paste(renderer.Render(room, rooms[static_cast<std::size_t>(room - 1)]), overview, x, y + kLabelHeightPx);
  }
  return overview;
}

}  // namespace zoba
