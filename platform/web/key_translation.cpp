#include "platform/web/key_translation.h"

#include <array>

#include "platform/keyboard.h"

namespace platform::web {

namespace {

struct KeyMapping {
  std::string_view key;
  KeyEvent pc;
};

// The browser names the keypad's arrow and editing keys as the separate ones when Num
// Lock is off, and gives its digits as text when it is on.
constexpr std::array kNamedKeys{
    KeyMapping{"Escape", pc_key::kEscape},
    KeyMapping{"Enter", pc_key::kEnter},
    KeyMapping{"Backspace", pc_key::kBackspace},
    KeyMapping{"Tab", pc_key::kTab},
    KeyMapping{"ArrowUp", pc_key::Extended(scan::kUp)},
    KeyMapping{"ArrowDown", pc_key::Extended(scan::kDown)},
    KeyMapping{"ArrowLeft", pc_key::Extended(scan::kLeft)},
    KeyMapping{"ArrowRight", pc_key::Extended(scan::kRight)},
    KeyMapping{"Home", pc_key::Extended(scan::kHome)},
    KeyMapping{"End", pc_key::Extended(scan::kEnd)},
    KeyMapping{"PageUp", pc_key::Extended(scan::kPageUp)},
    KeyMapping{"PageDown", pc_key::Extended(scan::kPageDown)},
    KeyMapping{"Insert", pc_key::Extended(scan::kInsert)},
    KeyMapping{"Delete", pc_key::Extended(scan::kDelete)},
    KeyMapping{"F1", pc_key::Extended(scan::kF1)},
    KeyMapping{"F2", pc_key::Extended(scan::kF1 + 1)},
    KeyMapping{"F3", pc_key::Extended(scan::kF1 + 2)},
    KeyMapping{"F4", pc_key::Extended(scan::kF1 + 3)},
    KeyMapping{"F5", pc_key::Extended(scan::kF1 + 4)},
    KeyMapping{"F6", pc_key::Extended(scan::kF1 + 5)},
    KeyMapping{"F7", pc_key::Extended(scan::kF1 + 6)},
    KeyMapping{"F8", pc_key::Extended(scan::kF1 + 7)},
    KeyMapping{"F9", pc_key::Extended(scan::kF1 + 8)},
    KeyMapping{"F10", pc_key::Extended(scan::kF10)},
    KeyMapping{"F11", pc_key::Extended(scan::kF11)},
    KeyMapping{"F12", pc_key::Extended(scan::kF12)},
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
  if (key == "Tab" && modifiers.shift) return pc_key::Extended(scan::kTab);
  for (const KeyMapping& mapping : kNamedKeys) {
    if (mapping.key == key) return mapping.pc;
  }
  if (ControlOnly(modifiers)) {
    if (std::optional<char> letter = OneAsciiLetter(key)) return CtrlLetterKey(*letter);
    return std::nullopt;
  }
  if (key.size() != 1) return std::nullopt;
  auto code = static_cast<std::uint8_t>(key.front());
  if (!pc_key::IsPrintable(code)) return std::nullopt;
  return KeyEvent{code, 0};
}

bool IsFullscreenToggle(std::string_view key, KeyModifiers modifiers) {
  return key == "Enter" && modifiers.alt;
}

}  // namespace platform::web
