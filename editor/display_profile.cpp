/*
 * Turns the display choice into its profile and switches the screen to it. The tile sheet's name
 * decides the mode, not screenMode, so the two fields must agree.
 */
#include "editor/display_profile.h"

#include "data/game_file_names.h"
#include "draw/screen.h"

namespace editor {

DisplayProfile ProfileFor(DisplayChoice choice) {
  switch (choice) {
    case DisplayChoice::Colour4:
      return {platform::ScreenMode::Colour4, data::kTileSheet4FileName, 2, 3, 1, 2, 3, 1};
    case DisplayChoice::Colour16:
      break;
  }
  return {platform::ScreenMode::Colour16, data::kTileSheet16FileName, 5, 13, 11, 6, 13, 11};
}

void EnterScreenMode(draw::Screen& screen, const DisplayProfile& profile) {
  if (profile.tileSheetFile == data::kTileSheet4FileName) {
    screen.SetGraphicsMode(platform::ScreenMode::Colour4);
    // Must follow the switch: on the text screen SelectPalette raises an error.
    screen.SelectPalette(0);
  } else {
    screen.SetGraphicsMode(platform::ScreenMode::Colour16);
  }
}

}  // namespace editor
