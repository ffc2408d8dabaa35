#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "editor/display_profile.h"
#include "editor/session.h"

namespace editor {

// The pieces the editor screen and its dialogs are laid out with.

// The colour of a text on the editor screen: a colour number of its own, or one of the
// colours that differ between the display modes.
struct TextColour {
  int number = 0;
  std::uint8_t editor::DisplayProfile::*profileColour = nullptr;

  int Of(const editor::DisplayProfile& profile) const {
    return profileColour ? profile.*profileColour : number;
  }
};

constexpr TextColour Colour(int number) { return {number, nullptr}; }
inline constexpr TextColour kLabel{0, &editor::DisplayProfile::labelColour};
inline constexpr TextColour kHighlight{0, &editor::DisplayProfile::highlightColour};

// A rectangle by its corners, both inclusive.
struct Box {
  int left;
  int top;
  int right;
  int bottom;
};

// A text drawn in the game's vector font with its first cell's corner at (x, y).
struct PlacedText {
  std::string_view text;
  int x;
  int y;
  TextColour colour;
};

void DrawTexts(Session& session, std::span<const PlacedText> texts);

}  // namespace editor
