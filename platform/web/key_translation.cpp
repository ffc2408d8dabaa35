#include "platform/web/key_translation.h"

#include <array>

#include "platform/keyboard.h"

namespace platform::web {

namespace {

struct KeyMapping {
  std::string_view key;
  KeyEvent pc;
};

constexpr std::uint8_t kAsciiBackspace = 8;
constexpr std::uint8_t kAsciiTab = 9;
constexpr std::uint8_t kAsciiEnter = 13;
constexpr std::uint8_t kAsciiEscape = 27;
constexpr std::uint8_t kAsciiDelete = 127;

constexpr KeyEvent Extended(std::uint8_t scanCode) { return {0, scanCode}; }

// The browser names the keypad's arrow and editing keys as the separate ones when Num
// Lock is off, and gives its digits as text when it is on.
constexpr std::array kNamedKeys{
    KeyMapping{"Escape", {kAsciiEscape, scan::kEscape}},
    KeyMapping{"Enter", {kAsciiEnter, scan::kEnter}},
    KeyMapping{"Backspace", {kAsciiBackspace, scan::kBackspace}},
    KeyMapping{"Tab", {kAsciiTab, scan::kTab}},
    KeyMapping{"ArrowUp", Extended(scan::kUp)},
    KeyMapping{"ArrowDown", Extended(scan::kDown)},
    KeyMapping{"ArrowLeft", Extended(scan::kLeft)},
    KeyMapping{"ArrowRight", Extended(scan::kRight)},
    KeyMapping{"Home", Extended(scan::kHome)},
    KeyMapping{"End", Extended(scan::kEnd)},
    KeyMapping{"PageUp", Extended(scan::kPageUp)},
    KeyMapping{"PageDown", Extended(scan::kPageDown)},
    KeyMapping{"Insert", Extended(scan::kInsert)},
    KeyMapping{"Delete", Extended(scan::kDelete)},
    KeyMapping{"F1", Extended(scan::kF1)},
    KeyMapping{"F2", Extended(scan::kF1 + 1)},
    KeyMapping{"F3", Extended(scan::kF1 + 2)},
    KeyMapping{"F4", Extended(scan::kF1 + 3)},
    KeyMapping{"F5", Extended(scan::kF1 + 4)},
    KeyMapping{"F6", Extended(scan::kF1 + 5)},
    KeyMapping{"F7", Extended(scan::kF1 + 6)},
    KeyMapping{"F8", Extended(scan::kF1 + 7)},
    KeyMapping{"F9", Extended(scan::kF1 + 8)},
    KeyMapping{"F10", Extended(scan::kF10)},
    KeyMapping{"F11", Extended(scan::kF11)},
    KeyMapping{"F12", Extended(scan::kF12)},
};

// AltGr reports itself as Ctrl+Alt on some systems; it types text, not control codes.
bool ControlOnly(KeyModifiers modifiers) { return modifiers.ctrl && !modifiers.alt; }

std::optional<char> OneAsciiLetter(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  char letter = key.front();
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return std::nullopt;
  return letter;
}

}  // namespace

std::optional<KeyEvent> KeyForPress(std::string_view key, KeyModifiers modifiers) {
  // Shift+Tab is the back-tab: character 0 with the Tab key's scan code.
  if (key == "Tab" && modifiers.shift) return Extended(scan::kTab);
  for (const KeyMapping& mapping : kNamedKeys) {
    if (mapping.key == key) return mapping.pc;
  }
  if (ControlOnly(modifiers)) {
    if (std::optional<char> letter = OneAsciiLetter(key)) return CtrlLetterKey(*letter);
    return std::nullopt;
  }
  if (key.size() != 1) return std::nullopt;
  auto code = static_cast<std::uint8_t>(key.front());
  if (code < ' ' || code >= kAsciiDelete) return std::nullopt;
  return KeyEvent{code, 0};
}

bool IsFullscreenToggle(std::string_view key, KeyModifiers modifiers) {
  return key == "Enter" && modifiers.alt;
}

}  // namespace platform::web
