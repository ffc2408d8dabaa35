#pragma once

#include <optional>
#include <string_view>

#include "platform/host.h"

namespace platform::web {

// The keyboard state a browser's key event tells besides the key itself.
struct KeyModifiers {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

// What a key press in the browser is for the PC, from the key event's `key` value: the
// key the keyboard buffer takes (an ordinary character, Escape, Enter, Backspace, Tab, an
// extended key as character 0 and its scan code, Ctrl with a letter as codes 1 to 26),
// nothing for keys the PC's keyboard does not have (Shift alone, media keys, letters
// beyond ASCII). The press is then the program's: the browser does not act on it.
std::optional<KeyEvent> KeyForPress(std::string_view key, KeyModifiers modifiers);

// Alt+Enter switches between the page and the full screen; the program never sees it.
bool IsFullscreenToggle(std::string_view key, KeyModifiers modifiers);

}  // namespace platform::web
