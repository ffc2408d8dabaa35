#pragma once

#include <cstdint>
#include <optional>

#include "platform/host.h"

namespace platform::win32 {

// The keyboard's state that a key message does not carry.
struct Modifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// The PC key of a key press (a virtual-key code) that types no text: Escape, Enter,
// Backspace, Tab, the extended keys (character 0 and the scan code) and Ctrl with a
// letter (codes 1 to 26 with the letter's scan code). Keys that type text give nothing
// here: their characters come as typed characters. The keypad without Num Lock sends
// the arrow and editing keys' own codes, so it needs no table of its own.
std::optional<KeyEvent> KeyForPress(std::uint32_t virtualKey, Modifiers modifiers);

// The PC key of a typed character (UTF-16): printable ASCII; nothing for the rest, and
// nothing with Ctrl alone held, whose press has given the control code already.
std::optional<KeyEvent> KeyForCharacter(std::uint32_t character, Modifiers modifiers);

// Alt+Enter switches between the window and the full screen; the program never sees it.
bool IsFullscreenToggle(std::uint32_t virtualKey, Modifiers modifiers);

// The physical key of a key message, from its scan code and extended-key flag.
std::uint16_t PhysicalKey(std::intptr_t keyData);
// The key message is the held key's own repeat.
bool IsRepeat(std::intptr_t keyData);

}  // namespace platform::win32
