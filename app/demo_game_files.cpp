/*
 * Pairs the demo game's file names with their build-time contents in one table.
 */
#include "app/demo_game_files.h"

#include <array>

#include "data/game_file_names.h"

namespace app {

// Drawn by zoba demo at build time.
extern const std::string_view kDemoRooms;
extern const std::string_view kDemoFont;
extern const std::string_view kDemoTiles16;
extern const std::string_view kDemoTiles4;
extern const std::string_view kDemoTitle;
extern const std::string_view kDemoHelp;

std::span<const GameFile> DemoGameFiles() {
  // Static because the returned span only points into it; building it at the first call lets the
  // views from other sources be initialised first.
  static const auto files = std::to_array<GameFile>({
      {data::kRoomFileName, kDemoRooms},
      {data::kFontFileName, kDemoFont},
      {data::kTileSheet16FileName, kDemoTiles16},
      {data::kTileSheet4FileName, kDemoTiles4},
      {data::kTitlePictureFileName, kDemoTitle},
      {data::kHelpFileName, kDemoHelp},
  });
  return files;
}

}  // namespace app
