#include "platform/sdl/key_translation.h"

#include <array>

#include "platform/keyboard.h"

namespace platform::sdl {

namespace {

struct KeyMapping {
  SDL_Keycode key;
  KeyEvent pc;
};

constexpr std::uint8_t kAsciiBackspace = 8;
constexpr std::uint8_t kAsciiTab = 9;
constexpr std::uint8_t kAsciiEnter = 13;
constexpr std::uint8_t kAsciiEscape = 27;
constexpr std::uint8_t kAsciiDelete = 127;

constexpr KeyEvent Extended(std::uint8_t scanCode) { return {0, scanCode}; }

constexpr std::array kAlwaysKeys{
    KeyMapping{SDLK_ESCAPE, {kAsciiEscape, scan::kEscape}},
    KeyMapping{SDLK_RETURN, {kAsciiEnter, scan::kEnter}},
    KeyMapping{SDLK_RETURN2, {kAsciiEnter, scan::kEnter}},
    KeyMapping{SDLK_KP_ENTER, {kAsciiEnter, scan::kEnter}},
    KeyMapping{SDLK_BACKSPACE, {kAsciiBackspace, scan::kBackspace}},
    KeyMapping{SDLK_TAB, {kAsciiTab, scan::kTab}},
    KeyMapping{SDLK_UP, Extended(scan::kUp)},
    KeyMapping{SDLK_DOWN, Extended(scan::kDown)},
    KeyMapping{SDLK_LEFT, Extended(scan::kLeft)},
    KeyMapping{SDLK_RIGHT, Extended(scan::kRight)},
    KeyMapping{SDLK_HOME, Extended(scan::kHome)},
    KeyMapping{SDLK_END, Extended(scan::kEnd)},
    KeyMapping{SDLK_PAGEUP, Extended(scan::kPageUp)},
    KeyMapping{SDLK_PAGEDOWN, Extended(scan::kPageDown)},
    KeyMapping{SDLK_INSERT, Extended(scan::kInsert)},
    KeyMapping{SDLK_DELETE, Extended(scan::kDelete)},
    KeyMapping{SDLK_F1, Extended(scan::kF1)},
    KeyMapping{SDLK_F2, Extended(scan::kF1 + 1)},
    KeyMapping{SDLK_F3, Extended(scan::kF1 + 2)},
    KeyMapping{SDLK_F4, Extended(scan::kF1 + 3)},
    KeyMapping{SDLK_F5, Extended(scan::kF1 + 4)},
    KeyMapping{SDLK_F6, Extended(scan::kF1 + 5)},
    KeyMapping{SDLK_F7, Extended(scan::kF1 + 6)},
    KeyMapping{SDLK_F8, Extended(scan::kF1 + 7)},
    KeyMapping{SDLK_F9, Extended(scan::kF1 + 8)},
    KeyMapping{SDLK_F10, Extended(scan::kF10)},
    KeyMapping{SDLK_F11, Extended(scan::kF11)},
    KeyMapping{SDLK_F12, Extended(scan::kF12)},
};

// Without Num Lock the keypad is the second set of arrow and editing keys; with it,
// its digits come as typed text.
constexpr std::array kKeypadKeys{
    KeyMapping{SDLK_KP_8, Extended(scan::kUp)},     KeyMapping{SDLK_KP_2, Extended(scan::kDown)},
    KeyMapping{SDLK_KP_4, Extended(scan::kLeft)},   KeyMapping{SDLK_KP_6, Extended(scan::kRight)},
    KeyMapping{SDLK_KP_7, Extended(scan::kHome)},   KeyMapping{SDLK_KP_1, Extended(scan::kEnd)},
    KeyMapping{SDLK_KP_9, Extended(scan::kPageUp)}, KeyMapping{SDLK_KP_3, Extended(scan::kPageDown)},
    KeyMapping{SDLK_KP_0, Extended(scan::kInsert)}, KeyMapping{SDLK_KP_PERIOD, Extended(scan::kDelete)},
};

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
  if (key == SDLK_TAB && (modifiers & KMOD_SHIFT)) return Extended(scan::kTab);
  if (auto pc = Find(kAlwaysKeys, key)) return pc;
  if (!(modifiers & KMOD_NUM)) {
    if (auto pc = Find(kKeypadKeys, key)) return pc;
  }
  if (ControlOnly(modifiers) && key >= SDLK_a && key <= SDLK_z) return CtrlLetterKey(static_cast<char>(key));
  return std::nullopt;
}

void AppendTypedKeys(std::string_view utf8, std::uint16_t modifiers, std::vector<KeyEvent>& keys) {
  if (ControlOnly(modifiers)) return;
  for (char ch : utf8) {
    auto code = static_cast<std::uint8_t>(ch);
    if (code >= ' ' && code < kAsciiDelete) keys.push_back({code, 0});
  }
}

bool IsFullscreenToggle(SDL_Keycode key, std::uint16_t modifiers) {
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT);
}

}  // namespace platform::sdl
