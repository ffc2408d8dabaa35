/*
 * Checks how Windows key messages become PC keys, with the work split between two functions.
 * KeyForPress takes a virtual key and answers for keys that type no text and for Ctrl with a
 * letter; KeyForCharacter takes a typed character and answers for printable ASCII. What one gives
 * the other must refuse, or a keystroke would arrive twice. The last tests cover the fullscreen
 * switch and the message's key data, which tells the physical key and whether the press is a
 * repeat.
 */
#include "platform/win32/key_translation.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/keyboard.h"

namespace platform::win32 {
namespace {

// The three flags are filled by position: Shift, Ctrl, Alt.
constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kControl{false, true, false};
constexpr Modifiers kAlt{false, false, true};
// AltGr shows as Ctrl and Alt together, so Ctrl counts as a command only when Alt is not held.
constexpr Modifiers kAltGr{false, true, true};

struct PressCase {
  const char* name;
  std::uint32_t virtualKey;
  Modifiers modifiers;
  std::optional<KeyEvent> expected;
};

// ASCII code 0 marks a key that has no character, so only the scan code tells which it is.
KeyEvent Ext(std::uint8_t scanCode) { return {0, scanCode}; }

// Virtual keys of letters and digits equal their upper-case ASCII codes, hence 'A' and '1' here.
// Num Lock needs no flag, because the keypad's 4 has a virtual key of its own, VK_NUMPAD4, when it
// types a digit.
TEST(KeyTranslation, KeysThatTypeNoTextGiveThePcKey) {
  const PressCase cases[] = {
      {"Escape", VK_ESCAPE, kNone, KeyEvent{27, 1}},
      {"Enter, the keypad's too", VK_RETURN, kNone, KeyEvent{13, 28}},
      {"Backspace", VK_BACK, kNone, KeyEvent{8, 14}},
      {"Tab", VK_TAB, kNone, KeyEvent{9, 15}},
      {"Shift+Tab", VK_TAB, kShift, Ext(15)},
      {"Up", VK_UP, kNone, Ext(scan::kUp)},
      {"Down", VK_DOWN, kNone, Ext(scan::kDown)},
      {"Left", VK_LEFT, kNone, Ext(scan::kLeft)},
      {"Right with Shift", VK_RIGHT, kShift, Ext(scan::kRight)},
      {"Home", VK_HOME, kNone, Ext(scan::kHome)},
      {"End", VK_END, kNone, Ext(scan::kEnd)},
      {"Page Up", VK_PRIOR, kNone, Ext(scan::kPageUp)},
      {"Page Down", VK_NEXT, kNone, Ext(scan::kPageDown)},
      {"Insert", VK_INSERT, kNone, Ext(scan::kInsert)},
      {"Delete", VK_DELETE, kNone, Ext(scan::kDelete)},
      {"F1", VK_F1, kNone, Ext(59)},
      {"F10", VK_F10, kNone, Ext(68)},
      {"F11", VK_F11, kNone, Ext(scan::kF11)},
      {"F12", VK_F12, kNone, Ext(scan::kF12)},
      {"Ctrl+A", 'A', kControl, KeyEvent{1, 30}},
      {"Ctrl+Z", 'Z', kControl, KeyEvent{26, 44}},
      {"Ctrl+Y", 'Y', kControl, KeyEvent{25, 21}},
      {"AltGr as Ctrl+Alt types text", 'Q', kAltGr, std::nullopt},
      {"a letter types text", 'A', kNone, std::nullopt},
      {"a digit types text", '1', kNone, std::nullopt},
      {"the keypad's 4 with Num Lock types a digit", VK_NUMPAD4, kNone, std::nullopt},
      {"Shift alone", VK_SHIFT, kShift, std::nullopt},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<KeyEvent> key = KeyForPress(c.virtualKey, c.modifiers);
    // Stops the test on a mismatch, because the comparisons below read through both optionals.
    ASSERT_EQ(key.has_value(), c.expected.has_value());
    if (!key) continue;
    EXPECT_EQ(key->ascii, c.expected->ascii);
    EXPECT_EQ(key->scan, c.expected->scan);
  }
}

TEST(KeyTranslation, TypedCharactersGiveTheirPrintableAsciiCodes) {
  for (std::uint32_t character : {U'a', U'Z', U'1', U' ', U'~'})
    EXPECT_EQ(KeyForCharacter(character, kNone)->ascii, character);
  EXPECT_EQ(KeyForCharacter(U'@', kAltGr)->ascii, '@');
  EXPECT_FALSE(KeyForCharacter(0xE9, kNone)) << "e with acute has no ASCII code";
  EXPECT_FALSE(KeyForCharacter(13, kNone)) << "Enter came with its press";
  // 127 is the first code after '~', the last printable one, so it checks the upper end of the
  // range.
  EXPECT_FALSE(KeyForCharacter(127, kNone));
}

TEST(KeyTranslation, CtrlWithALetterArrivesOnceAsTheControlCode) {
  EXPECT_EQ(KeyForPress('C', kControl)->ascii, 3);
  // Windows may send Ctrl+C as character 3 after the press. That and a plain 'c' with Ctrl held
  // are both refused, since the press has already given the 3.
  EXPECT_FALSE(KeyForCharacter(3, kControl));
  EXPECT_FALSE(KeyForCharacter(U'c', kControl));
  EXPECT_FALSE(KeyForPress('C', kNone));
  EXPECT_EQ(KeyForCharacter(U'c', kNone)->ascii, 'c');
}

TEST(KeyTranslation, AltEnterTogglesTheFullScreen) {
  EXPECT_TRUE(IsFullscreenToggle(VK_RETURN, kAlt));
  EXPECT_FALSE(IsFullscreenToggle(VK_RETURN, kNone));
  EXPECT_FALSE(IsFullscreenToggle('A', kAlt));
}

TEST(KeyTranslation, TheKeyDataTellsThePhysicalKeyAndTheRepeat) {
  // The scan code sits in bits 16 to 23 and the extended flag in bit 24, so the arrow gives 0x100
  // + 0x4B = 0x14B, while the keypad's 4 has the same scan code without the flag.
  constexpr std::intptr_t kLeftArrow = 0x4B << 16 | 1 << 24;
  constexpr std::intptr_t kKeypadFour = 0x4B << 16;
  EXPECT_EQ(PhysicalKey(kLeftArrow), 0x14B) << "the extended key is told from the keypad's";
  EXPECT_EQ(PhysicalKey(kKeypadFour), 0x4B);
  // The low bits hold a count, which is 1 even for a first press, so they do not make it a repeat;
  // bit 30, set when the key was already down, does.
  EXPECT_FALSE(IsRepeat(kLeftArrow | 1));
  EXPECT_TRUE(IsRepeat(kLeftArrow | 1 << 30));
}

}  // namespace
}  // namespace platform::win32
