/*
 * Turns Win32 virtual-key codes, typed characters and the bits of a key message into the PC's key
 * events. A press goes through one table and then the Ctrl letters, while a typed character takes
 * a path of its own and keeps scan code 0. No state is kept here: each answer depends on the
 * arguments alone, so the caller has to pair a character with its press.
 */
#include "platform/win32/key_translation.h"

#include <windows.h>

#include <array>

#include "platform/keyboard.h"

namespace platform::win32 {

namespace {

struct KeyMapping {
  std::uint32_t virtualKey;
  KeyEvent pc;
};

// Places of the fields in a key message's lParam: the scan code in bits 16 to 23, the extended
// flag in bit 24, the previous state in bit 30.
constexpr int kScanCodeShift = 16;
constexpr std::intptr_t kScanCodeMask = 0xFF;
constexpr std::intptr_t kExtendedKeyBit = 1 << 24;
constexpr std::intptr_t kPreviouslyDownBit = 1 << 30;
// Lies just above the 8-bit scan code, so keys that share a scan code stay apart: right Ctrl is
// 0x11D, left Ctrl 0x1D.
constexpr std::uint16_t kExtendedPhysicalKey = 0x100;

constexpr auto kKeys = std::to_array<KeyMapping>({
    {VK_ESCAPE, pc_key::kEscape},
    {VK_RETURN, pc_key::kEnter},
    {VK_BACK, pc_key::kBackspace},
    {VK_TAB, pc_key::kTab},
    {VK_UP, pc_key::Extended(scan::kUp)},
    {VK_DOWN, pc_key::Extended(scan::kDown)},
    {VK_LEFT, pc_key::Extended(scan::kLeft)},
    {VK_RIGHT, pc_key::Extended(scan::kRight)},
    {VK_HOME, pc_key::Extended(scan::kHome)},
    {VK_END, pc_key::Extended(scan::kEnd)},
    {VK_PRIOR, pc_key::Extended(scan::kPageUp)},
    {VK_NEXT, pc_key::Extended(scan::kPageDown)},
    {VK_INSERT, pc_key::Extended(scan::kInsert)},
    {VK_DELETE, pc_key::Extended(scan::kDelete)},
    {VK_F1, pc_key::Extended(scan::kF1)},
    {VK_F2, pc_key::Extended(scan::kF1 + 1)},
    {VK_F3, pc_key::Extended(scan::kF1 + 2)},
    {VK_F4, pc_key::Extended(scan::kF1 + 3)},
    {VK_F5, pc_key::Extended(scan::kF1 + 4)},
    {VK_F6, pc_key::Extended(scan::kF1 + 5)},
    {VK_F7, pc_key::Extended(scan::kF1 + 6)},
    {VK_F8, pc_key::Extended(scan::kF1 + 7)},
    {VK_F9, pc_key::Extended(scan::kF1 + 8)},
    {VK_F10, pc_key::Extended(scan::kF10)},
    {VK_F11, pc_key::Extended(scan::kF11)},
    {VK_F12, pc_key::Extended(scan::kF12)},
});

// AltGr comes as Ctrl+Alt; it types text, not control codes.
bool ControlOnly(Modifiers modifiers) { return modifiers.control && !modifiers.alt; }

}  // namespace

std::optional<KeyEvent> KeyForPress(std::uint32_t virtualKey, Modifiers modifiers) {
  // Shift+Tab is the back-tab: character 0 with the Tab key's scan code.
  if (virtualKey == VK_TAB && modifiers.shift) return pc_key::Extended(scan::kTab);
  // The table is searched without regard to Ctrl or Alt, so Ctrl+Home gives the same key as Home.
  for (const KeyMapping& mapping : kKeys) {
    if (mapping.virtualKey == virtualKey) return mapping.pc;
  }
  // The virtual-key codes of letters are their ASCII capitals: Ctrl+C comes as 'C' and is looked
  // up as 'c'.
  if (ControlOnly(modifiers) && virtualKey >= 'A' && virtualKey <= 'Z')
    return CtrlLetterKey(static_cast<char>(virtualKey - 'A' + 'a'));
  return std::nullopt;
}

std::optional<KeyEvent> KeyForCharacter(std::uint32_t character, Modifiers modifiers) {
  if (ControlOnly(modifiers) || !pc_key::IsPrintable(character)) return std::nullopt;
  return KeyEvent{static_cast<std::uint8_t>(character), 0};
}

bool IsFullscreenToggle(std::uint32_t virtualKey, Modifiers modifiers) {
  return virtualKey == VK_RETURN && modifiers.alt;
}

std::uint16_t PhysicalKey(std::intptr_t keyData) {
  // For example 0x01480001 has scan code 0x48 and bit 24 set, which gives 0x148.
  auto scanCode = static_cast<std::uint16_t>((keyData >> kScanCodeShift) & kScanCodeMask);
  return (keyData & kExtendedKeyBit) ? static_cast<std::uint16_t>(scanCode | kExtendedPhysicalKey) : scanCode;
}

// Meaningful for key-down messages; on a key-up the bit is set anyway.
bool IsRepeat(std::intptr_t keyData) { return (keyData & kPreviouslyDownBit) != 0; }

}  // namespace platform::win32
