/*
 * Builds the contents of a game folder in memory from source texts built into the program, and
 * returns them as names with bytes, without writing to disk. The font and both sets of tile art
 * are parsed first, because the font serves the font file and the title picture, and the 4-colour
 * tiles serve their own sheet and the title picture.
 */
#include "tools/zoba/demo_folder.h"

#include "tools/zoba/demo_font.h"
#include "tools/zoba/demo_help.h"
#include "tools/zoba/demo_rooms.h"
#include "tools/zoba/demo_sources.h"
#include "tools/zoba/demo_tile_sheet.h"
#include "tools/zoba/demo_title.h"

namespace zoba {

namespace {

std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

std::vector<DemoFile> BuildDemoFolder() {
  std::vector<FontLetter> font = ParseFontSource(kFontSource);
  std::vector<TileArt> tiles16 =
      ParseTileArt("16-colour tile art", kTilesEgaSource, platform::ScreenMode::Colour16);
  std::vector<TileArt> tiles4 =
      ParseTileArt("4-colour tile art", kTilesCgaSource, platform::ScreenMode::Colour4);
  return {
      {"ZOBA.ROO", RoomFileBytes(ParseRoomSource(kRoomsSource))},
      {"ZOBA.DAT", BytesOf(FontFileText(font))},
      {"ZOBA.EGA", BuildTileSheet(tiles16, platform::ScreenMode::Colour16)},
      {"ZOBA.CGA", BuildTileSheet(tiles4, platform::ScreenMode::Colour4)},
      // The title picture is shown in the 4-colour mode whichever mode is chosen later.
      {"ZOBA.TIT", BuildTitlePicture(kTitleSource, GlyphsOfFont(font), tiles4)},
      {"ZUZAREVE.TXT", BytesOf(HelpFileText(kHelpSource))},
  };
}

}  // namespace zoba
