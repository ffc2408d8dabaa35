/*
 * Builds the demo's files in memory, each source passing through its parser and then through the
 * function that makes the file's bytes. The font and the 4-colour tiles are parsed ahead into
 * variables because the title picture draws on them as well as their own files. A mistake found by
 * a parser leaves as an exception, so the caller never gets part of the list.
 */
#include "tools/zoba/demo/demo_folder.h"

#include "data/game_file_names.h"
#include "tools/zoba/demo/demo_font.h"
#include "tools/zoba/demo/demo_help.h"
#include "tools/zoba/demo/demo_rooms.h"
#include "tools/zoba/demo/demo_sources.h"
#include "tools/zoba/demo/demo_tile_sheet.h"
#include "tools/zoba/demo/demo_title.h"

namespace zoba {

namespace {

// Copies the characters one to one, so the CR LF line ends reach the file unchanged.
std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

std::vector<DemoFile> BuildDemoFolder() {
  std::vector<FontLetter> font = ParseFontSource(kFontSource);
  std::vector<TileArt> tiles16 =
      ParseTileArt("16-colour tile art", kTilesEgaSource, platform::ScreenMode::Colour16);
  std::vector<TileArt> tiles4 =
      ParseTileArt("4-colour tile art", kTilesCgaSource, platform::ScreenMode::Colour4);
  return {
      {data::kRoomFileName, RoomFileBytes(ParseRoomSource(kRoomsSource))},
      {data::kFontFileName, BytesOf(FontFileText(font))},
      {data::kTileSheet16FileName, BuildTileSheet(tiles16, platform::ScreenMode::Colour16)},
      {data::kTileSheet4FileName, BuildTileSheet(tiles4, platform::ScreenMode::Colour4)},
      // The title picture is shown in the 4-colour mode whichever mode is chosen later.
      {data::kTitlePictureFileName, BuildTitlePicture(kTitleSource, GlyphsOfFont(font), tiles4)},
      {data::kHelpFileName, BytesOf(HelpFileText(kHelpSource))},
  };
}

}  // namespace zoba
