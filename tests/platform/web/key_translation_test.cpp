#include "platform/web/key_translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace platform::web {
namespace {

struct PressCase {
  std::string key;
  KeyModifiers modifiers;
  std::optional<KeyEvent> pc;
};

TEST(WebKeyTranslation, GivesThePcKeyOfEachBrowserKey) {
  const std::vector<PressCase> cases{
      {"a", {}, KeyEvent{'a', 0}},
      {"S", {false, false, true}, KeyEvent{'S', 0}},
      {" ", {}, KeyEvent{' ', 0}},
      {"1", {}, KeyEvent{'1', 0}},
      {"Escape", {}, KeyEvent{27, scan::kEscape}},
      {"Enter", {}, KeyEvent{13, scan::kEnter}},
      {"Backspace", {}, KeyEvent{8, scan::kBackspace}},
      {"Tab", {}, KeyEvent{9, scan::kTab}},
      // The back-tab, and the arrows and keys the browser would scroll or leave with.
      {"Tab", {false, false, true}, KeyEvent{0, scan::kTab}},
      {"ArrowLeft", {}, KeyEvent{0, scan::kLeft}},
      {"ArrowRight", {false, false, true}, KeyEvent{0, scan::kRight}},
      {"PageDown", {}, KeyEvent{0, scan::kPageDown}},
      {"F1", {}, KeyEvent{0, scan::kF1}},
      {"F10", {}, KeyEvent{0, scan::kF10}},
      {"F12", {}, KeyEvent{0, scan::kF12}},
      // Undo and redo are the program's, whatever the Shift or Caps Lock.
      {"z", {true, false, false}, KeyEvent{26, scan::kZ}},
      {"Y", {true, false, true}, KeyEvent{25, scan::kY}},
      // AltGr arrives as Ctrl+Alt and types its character.
      {"@", {true, true, false}, KeyEvent{'@', 0}},
      // Keys the PC's keyboard does not have.
      {"Shift", {false, false, true}, std::nullopt},
      {"Control", {true, false, false}, std::nullopt},
      {"é", {}, std::nullopt},
      {"€", {}, std::nullopt},
      {"1", {true, false, false}, std::nullopt},
      {"Unidentified", {}, std::nullopt},
      {"", {}, std::nullopt},
  };
  for (const PressCase& press : cases) {
    std::optional<KeyEvent> pc = KeyForPress(press.key, press.modifiers);
    EXPECT_EQ(pc, press.pc) << "key \"" << press.key << "\" ctrl " << press.modifiers.ctrl << " alt "
                            << press.modifiers.alt << " shift " << press.modifiers.shift;
  }
}

TEST(WebKeyTranslation, OnlyAltEnterSwitchesTheFullScreen) {
  EXPECT_TRUE(IsFullscreenToggle("Enter", {false, true, false}));
  EXPECT_FALSE(IsFullscreenToggle("Enter", {}));
  EXPECT_FALSE(IsFullscreenToggle("Enter", {true, false, false}));
  EXPECT_FALSE(IsFullscreenToggle("a", {false, true, false}));
}

}  // namespace
}  // namespace platform::web
