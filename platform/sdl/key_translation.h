#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace platform::sdl {

// The PC key of a key press that types no text: Escape, Enter, Backspace, Tab, the
// extended keys (character 0 and the scan code) and Ctrl with a letter (codes 1 to 26
// with the letter's scan code).
// Keys that type text give nothing here: their characters come as typed text.
std::optional<KeyEvent> KeyForPress(SDL_Keycode key, std::uint16_t modifiers);

// The characters of typed text (UTF-8) that the PC's keyboard gives: printable ASCII.
// With Ctrl held the press has already given the control code, so the text is dropped.
void AppendTypedKeys(std::string_view utf8, std::uint16_t modifiers, std::vector<KeyEvent>& keys);

// Alt+Enter switches between the window and the full screen; the program never sees it.
bool IsFullscreenToggle(SDL_Keycode key, std::uint16_t modifiers);

}  // namespace platform::sdl
