/*
 * Translates SDL key codes and typed text into PC key events. A press is looked up in the fixed
 * table, then in the keypad table, then as Ctrl with a letter; what matches none gives no event
 * and is left to its text. Both ways in use the same modifier tests, so that a key is not told
 * twice: with Ctrl alone held, the press gives the control code and the text is dropped.
 */
#include "platform/sdl/key_translation.h"

#include <array>

#include "platform/keyboard.h"

namespace platform::sdl {

namespace {

struct KeyMapping {
  SDL_Keycode key;
  KeyEvent pc;
};

// These keys mean the same under any modifiers, apart from Shift+Tab, which KeyForPress takes out
// beforehand. F2 to F9 count up from F1's scan code, while F11 and F12 have constants of their
// own.
constexpr std::array kAlwaysKeys{
    KeyMapping{SDLK_ESCAPE, pc_key::kEscape},
    KeyMapping{SDLK_RETURN, pc_key::kEnter},
    KeyMapping{SDLK_RETURN2, pc_key::kEnter},
    KeyMapping{SDLK_KP_ENTER, pc_key::kEnter},
    KeyMapping{SDLK_BACKSPACE, pc_key::kBackspace},
    KeyMapping{SDLK_TAB, pc_key::kTab},
    KeyMapping{SDLK_UP, pc_key::Extended(scan::kUp)},
    KeyMapping{SDLK_DOWN, pc_key::Extended(scan::kDown)},
    KeyMapping{SDLK_LEFT, pc_key::Extended(scan::kLeft)},
    KeyMapping{SDLK_RIGHT, pc_key::Extended(scan::kRight)},
    KeyMapping{SDLK_HOME, pc_key::Extended(scan::kHome)},
    KeyMapping{SDLK_END, pc_key::Extended(scan::kEnd)},
    KeyMapping{SDLK_PAGEUP, pc_key::Extended(scan::kPageUp)},
    KeyMapping{SDLK_PAGEDOWN, pc_key::Extended(scan::kPageDown)},
    KeyMapping{SDLK_INSERT, pc_key::Extended(scan::kInsert)},
    KeyMapping{SDLK_DELETE, pc_key::Extended(scan::kDelete)},
    KeyMapping{SDLK_F1, pc_key::Extended(scan::kF1)},
    KeyMapping{SDLK_F2, pc_key::Extended(scan::kF1 + 1)},
    KeyMapping{SDLK_F3, pc_key::Extended(scan::kF1 + 2)},
    KeyMapping{SDLK_F4, pc_key::Extended(scan::kF1 + 3)},
    KeyMapping{SDLK_F5, pc_key::Extended(scan::kF1 + 4)},
    KeyMapping{SDLK_F6, pc_key::Extended(scan::kF1 + 5)},
    KeyMapping{SDLK_F7, pc_key::Extended(scan::kF1 + 6)},
    KeyMapping{SDLK_F8, pc_key::Extended(scan::kF1 + 7)},
    KeyMapping{SDLK_F9, pc_key::Extended(scan::kF1 + 8)},
    KeyMapping{SDLK_F10, pc_key::Extended(scan::kF10)},
    KeyMapping{SDLK_F11, pc_key::Extended(scan::kF11)},
    KeyMapping{SDLK_F12, pc_key::Extended(scan::kF12)},
};

// Without Num Lock the keypad is the second set of arrow and editing keys; with it,
// its digits come as typed text.
constexpr std::array kKeypadKeys{
    KeyMapping{SDLK_KP_8, pc_key::Extended(scan::kUp)},
    KeyMapping{SDLK_KP_2, pc_key::Extended(scan::kDown)},
    KeyMapping{SDLK_KP_4, pc_key::Extended(scan::kLeft)},
    KeyMapping{SDLK_KP_6, pc_key::Extended(scan::kRight)},
    KeyMapping{SDLK_KP_7, pc_key::Extended(scan::kHome)},
    KeyMapping{SDLK_KP_1, pc_key::Extended(scan::kEnd)},
    KeyMapping{SDLK_KP_9, pc_key::Extended(scan::kPageUp)},
    KeyMapping{SDLK_KP_3, pc_key::Extended(scan::kPageDown)},
    KeyMapping{SDLK_KP_0, pc_key::Extended(scan::kInsert)},
    KeyMapping{SDLK_KP_PERIOD, pc_key::Extended(scan::kDelete)},
};

// A plain search from the front, so the first entry for a key wins; the size is deduced, and both
// tables share it.
template <std::size_t N>
std::optional<KeyEvent> Find(const std::array<KeyMapping, N>& table, SDL_Keycode key) {
  for (const KeyMapping& mapping : table) {
    if (mapping.key == key) return mapping.pc;
  }
  return std::nullopt;
}

// AltGr reports itself as Ctrl+Alt on some systems; it types text, not control codes.
bool ControlOnly(std::uint16_t modifiers) { return (modifiers & KMOD_CTRL) && !(modifiers & KMOD_ALT); }

}  // namespace

std::optional<KeyEvent> KeyForPress(SDL_Keycode key, std::uint16_t modifiers) {
  // Shift+Tab is the back-tab: character 0 with the Tab key's scan code.
  if (key == SDLK_TAB && (modifiers & KMOD_SHIFT)) return pc_key::Extended(scan::kTab);
  if (auto pc = Find(kAlwaysKeys, key)) return pc;
  // With Num Lock on, a keypad digit must find nothing here, or it would arrive as an arrow and
  // again as text.
  if (!(modifiers & KMOD_NUM)) {
    if (auto pc = Find(kKeypadKeys, key)) return pc;
  }
  // SDL's codes for letters are lower-case ASCII, with Shift held too, so the range test works and
  // the cast to char keeps the letter.
  if (ControlOnly(modifiers) && key >= SDLK_a && key <= SDLK_z) return CtrlLetterKey(static_cast<char>(key));
  return std::nullopt;
}

void AppendTypedKeys(std::string_view utf8, std::uint16_t modifiers, std::vector<KeyEvent>& keys) {
  // KeyForPress has already answered a Ctrl+letter press.
  if (ControlOnly(modifiers)) return;
  for (char ch : utf8) {
    // The text is taken byte by byte, so a character of several bytes is judged in pieces; the
    // cast keeps bytes from 128 up from turning negative.
    auto code = static_cast<std::uint8_t>(ch);
    if (pc_key::IsPrintable(code)) keys.push_back({code, 0});
  }
}

// Either Alt key will do. SDLK_RETURN2 is not accepted here and stays an ordinary Enter even with
// Alt.
bool IsFullscreenToggle(SDL_Keycode key, std::uint16_t modifiers) {
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT);
}

}  // namespace platform::sdl
