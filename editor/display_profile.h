#pragma once

#include <cstdint>
#include <string_view>

#include "platform/video.h"

namespace draw {
class Screen;
}  // namespace draw

namespace editor {

// Everything that differs between the two display modes, chosen once on the title screen.
struct DisplayProfile {
  platform::ScreenMode screenMode;
  std::string_view tileSheetFile;
  std::uint8_t sidebarColour;
  std::uint8_t labelColour;
  std::uint8_t highlightColour;
  std::uint8_t crossColour;
  std::uint8_t leftFrameColour;
  std::uint8_t rightFrameColour;
};

enum class DisplayChoice : std::uint8_t { Colour16, Colour4 };

// The profile of a choice, every field from its column.
DisplayProfile ProfileFor(DisplayChoice choice);

// Puts the display into the profile's mode; only the 4-colour tile sheet means the
// 4-colour mode, which then gets its palette 0.
void EnterScreenMode(draw::Screen& screen, const DisplayProfile& profile);

}  // namespace editor
