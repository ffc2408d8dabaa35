#include "editor/display_profile.h"

#include <array>

#include "data/game_file_names.h"

namespace editor {

namespace {

constexpr std::array<DisplayProfile, 2> kProfiles{{
    {platform::ScreenMode::Colour16, data::kTileSheet16FileName, 5, 13, 11, 6, 13, 11},
    {platform::ScreenMode::Colour4, data::kTileSheet4FileName, 2, 3, 1, 2, 3, 1},
}};

}  // namespace

DisplayProfile ProfileFor(DisplayChoice choice) { return kProfiles[static_cast<std::size_t>(choice)]; }

void EnterScreenMode(draw::Screen& screen, const DisplayProfile& profile) {
  if (profile.tileSheetFile == data::kTileSheet4FileName) {
    screen.SetGraphicsMode(platform::ScreenMode::Colour4);
    screen.SelectPalette(0);
  } else {
    screen.SetGraphicsMode(platform::ScreenMode::Colour16);
  }
}

}  // namespace editor
