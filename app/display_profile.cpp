/*
 * Looks up a display choice's settings and switches the screen to match.
 */
#include "app/display_profile.h"

#include <array>

namespace app {

namespace {

// ProfileFor indexes by the choice's value unchecked, so value 1 must stay the ZOBA.CGA row.
constexpr std::array<DisplayProfile, 2> kProfiles{{
    {platform::ScreenMode::Colour16, "ZOBA.EGA", 5, 13, 11, 6, 13, 11},
    {platform::ScreenMode::Colour4, "ZOBA.CGA", 2, 3, 1, 2, 3, 1},
}};

constexpr std::string_view kColour4TileSheet = "ZOBA.CGA";

}  // namespace

DisplayProfile ProfileFor(DisplayChoice choice) { return kProfiles[static_cast<std::size_t>(choice)]; }

void EnterScreenMode(draw::Screen& screen, const DisplayProfile& profile) {
  // Decided by the sheet's name: any other name gets 16 colours.
  if (profile.tileSheetFile == kColour4TileSheet) {
    screen.SetGraphicsMode(platform::ScreenMode::Colour4);
    screen.SelectPalette(0);
  } else {
    screen.SetGraphicsMode(platform::ScreenMode::Colour16);
  }
}

}  // namespace app
