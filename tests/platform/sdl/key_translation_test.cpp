/*
 * Checks how an SDL key press and SDL typed text share the work of giving PC keys. KeyForPress
 * answers for keys that type no text and for Ctrl with a letter, and gives nothing where a
 * character will come as text; AppendTypedKeys takes those characters. The tests hold the two
 * together, so that a keystroke reaches the program once and not twice or never.
 */
#include "platform/sdl/key_translation.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace platform::sdl {
namespace {

// An expected nullopt means that the press itself gives no key, either because text will follow,
// as for a letter, or because there is nothing to tell, as for Shift alone.
struct PressCase {
  const char* name;
  SDL_Keycode key;
  std::uint16_t modifiers;
  std::optional<KeyEvent> expected;
};

// A key without a character has ASCII code 0 and is known by its scan code alone.
KeyEvent Ext(std::uint8_t scanCode) { return {0, scanCode}; }

// Ctrl with a letter gives the letter's place in the alphabet, with the key's own scan code: A
// gives 1, Y 25 and Z 26. The keypad depends on Num Lock: 4 is the Left arrow without it and gives
// nothing here with it, since the digit comes as text.
TEST(KeyTranslation, KeysThatTypeNoTextGiveThePcKey) {
  const PressCase cases[] = {
      {"Escape", SDLK_ESCAPE, KMOD_NONE, KeyEvent{27, 1}},
      {"Enter", SDLK_RETURN, KMOD_NONE, KeyEvent{13, 28}},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, KeyEvent{13, 28}},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, KeyEvent{8, 14}},
      {"Tab", SDLK_TAB, KMOD_NONE, KeyEvent{9, 15}},
      {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, Ext(15)},
      {"Up", SDLK_UP, KMOD_NONE, Ext(scan::kUp)},
      {"Down", SDLK_DOWN, KMOD_NONE, Ext(scan::kDown)},
      {"Left", SDLK_LEFT, KMOD_NONE, Ext(scan::kLeft)},
      {"Right with Shift", SDLK_RIGHT, KMOD_RSHIFT, Ext(scan::kRight)},
      {"Home", SDLK_HOME, KMOD_NONE, Ext(scan::kHome)},
      {"End", SDLK_END, KMOD_NONE, Ext(scan::kEnd)},
      {"Page Up", SDLK_PAGEUP, KMOD_NONE, Ext(scan::kPageUp)},
      {"Page Down", SDLK_PAGEDOWN, KMOD_NONE, Ext(scan::kPageDown)},
      {"Insert", SDLK_INSERT, KMOD_NONE, Ext(scan::kInsert)},
      {"Delete", SDLK_DELETE, KMOD_NONE, Ext(scan::kDelete)},
      {"F1", SDLK_F1, KMOD_NONE, Ext(59)},
      {"F10", SDLK_F10, KMOD_NONE, Ext(68)},
      {"F11", SDLK_F11, KMOD_NONE, Ext(scan::kF11)},
      {"F12", SDLK_F12, KMOD_NONE, Ext(scan::kF12)},
      {"keypad 4 without Num Lock", SDLK_KP_4, KMOD_NONE, Ext(scan::kLeft)},
      {"keypad . without Num Lock", SDLK_KP_PERIOD, KMOD_NONE, Ext(scan::kDelete)},
      {"keypad 4 with Num Lock types a digit", SDLK_KP_4, KMOD_NUM, std::nullopt},
      {"Ctrl+A", SDLK_a, KMOD_LCTRL, KeyEvent{1, 30}},
      {"Ctrl+Z", SDLK_z, KMOD_RCTRL, KeyEvent{26, 44}},
      {"Ctrl+Y", SDLK_y, KMOD_LCTRL, KeyEvent{25, 21}},
      {"AltGr as Ctrl+Alt types text", SDLK_q, KMOD_LCTRL | KMOD_RALT, std::nullopt},
      {"a letter types text", SDLK_a, KMOD_NONE, std::nullopt},
      {"a digit types text", SDLK_1, KMOD_NONE, std::nullopt},
      {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<KeyEvent> key = KeyForPress(c.key, c.modifiers);
    // This must be an ASSERT: if only one side held a key, the lines below would read through an
    // empty optional.
    ASSERT_EQ(key.has_value(), c.expected.has_value());
    // Both sides are empty here, as expected, so there are no codes to compare.
    if (!key) continue;
    EXPECT_EQ(key->ascii, c.expected->ascii);
    EXPECT_EQ(key->scan, c.expected->scan);
  }
}

// Joins the ASCII codes of the appended keys into a string; their scan codes are not looked at.
std::string Typed(std::string_view utf8, std::uint16_t modifiers) {
  std::vector<KeyEvent> keys;
  AppendTypedKeys(utf8, modifiers, keys);
  std::string ascii;
  for (const KeyEvent& key : keys) ascii += static_cast<char>(key.ascii);
  return ascii;
}

TEST(KeyTranslation, TypedTextGivesItsPrintableAsciiCharacters) {
  EXPECT_EQ(Typed("aZ1 ~", KMOD_NONE), "aZ1 ~");
  EXPECT_EQ(Typed("\xC3\xA9x", KMOD_NONE), "x");  // e with acute has no ASCII code
  // Ctrl together with Alt is how AltGr may arrive, so the character is kept, while Ctrl alone
  // drops it, as the next test shows.
  EXPECT_EQ(Typed("@", KMOD_LCTRL | KMOD_RALT), "@");
}

TEST(KeyTranslation, CtrlWithALetterArrivesOnceAsTheControlCode) {
  // The press gives the code; text that a system may send along is not taken again.
  EXPECT_EQ(KeyForPress(SDLK_c, KMOD_LCTRL)->ascii, 3);
  EXPECT_EQ(Typed("c", KMOD_LCTRL), "");
  // Without Ctrl the letter comes only from the text.
  EXPECT_FALSE(KeyForPress(SDLK_c, KMOD_NONE).has_value());
  EXPECT_EQ(Typed("c", KMOD_NONE), "c");
}

TEST(KeyTranslation, AltEnterTogglesTheFullScreen) {
  // Either Alt key and either Enter key will do, but both parts are needed.
  EXPECT_TRUE(IsFullscreenToggle(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(IsFullscreenToggle(SDLK_KP_ENTER, KMOD_RALT));
  EXPECT_FALSE(IsFullscreenToggle(SDLK_RETURN, KMOD_NONE));
  EXPECT_FALSE(IsFullscreenToggle(SDLK_a, KMOD_LALT));
}

}  // namespace
}  // namespace platform::sdl
