/*
 * Feeds lists of window messages to a MessageTranslation and compares what comes out with expected
 * words. Each test gets a fresh fixture, but its translation is kept between Translate calls, so
 * buttons pressed in one call are still held in the next. The events of a call come back as text,
 * while the request to the window is kept in a member that each message overwrites. A test that
 * checks the request must therefore put the message it cares about last.
 */
#include "platform/win32/message_translation.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace platform::win32 {
namespace {

// In a key message's lParam, bit 30 tells that the key was already down, which marks a repeat.
constexpr std::intptr_t kRepeatBit = 1 << 30;
constexpr std::intptr_t kLetterAKey = 0x1E << 16;
// Bit 24 marks an extended key. The scan code 0x4D is 77, and the test below expects 256 + 77 =
// 333 as the physical key.
constexpr std::intptr_t kRightArrowKey = 0x4D << 16 | 1 << 24;

// Packs x in the low word and y in the high word, as mouse messages do. Nothing is masked, so x
// must lie in 0 to 65535: a negative x would spoil y.
std::intptr_t At(int xPx, int yPx) { return static_cast<std::intptr_t>(yPx) << 16 | xPx; }

// The input as words, so that a case reads as what the PC model is given.
std::string Described(const InputEvent& input) {
  if (const auto* key = std::get_if<KeyEvent>(&input)) {
    return "key " + std::to_string(key->ascii) + "," + std::to_string(key->scan) + " of key " +
           std::to_string(key->physicalKey) + (key->repeat ? " again" : "");
  }
  if (const auto* release = std::get_if<KeyReleaseEvent>(&input))
    return "release of key " + std::to_string(release->physicalKey);
  if (const auto* pointer = std::get_if<PointerEvent>(&input))
    return "pointer " + std::to_string(pointer->xPx) + "," + std::to_string(pointer->yPx);
  if (const auto* button = std::get_if<ButtonEvent>(&input))
    return "button " + std::to_string(static_cast<int>(button->button)) + (button->down ? " down" : " up");
  // Whatever matched none of the kinds above reads as "close", so a new kind of event needs its
  // own branch before this line.
  return "close";
}

class MessageTranslationTest : public ::testing::Test {
 protected:
  // A window of 640x480 points, twice the picture's size.
  std::vector<std::string> Translate(std::vector<WindowMessage> messages, Modifiers modifiers = {}) {
    std::vector<InputEvent> events;
    for (const WindowMessage& message : messages) {
      // Events pile up over the whole list, but only the last message's request survives.
      last = translation.Translate(
          message, modifiers,
          [](int x, int y) {
            // Multiplying before dividing keeps the integer result exact where it can be: y 240
            // gives 1200 / 12 = 100, while 5 / 12 first would give 0.
            return ScreenPoint{x / 2, y * 5 / 12};
          },
          events);
    }
    std::vector<std::string> described;
    for (const InputEvent& event : events) described.push_back(Described(event));
    return described;
  }

  MessageTranslation translation;
  WindowRequest last;
};

using Words = std::vector<std::string>;

TEST_F(MessageTranslationTest, ATypedLetterIsToldAsItsKeyPressHeldOrNot) {
  // Two messages make one event: the letter's code 97 comes from WM_CHAR, and key 30 is the scan
  // code 0x1E.
  EXPECT_EQ(Translate({{WM_KEYDOWN, 'A', kLetterAKey | 1}, {WM_CHAR, 'a', kLetterAKey | 1}}),
            Words{"key 97,0 of key 30"});
  EXPECT_EQ(
      Translate({{WM_KEYDOWN, 'A', kLetterAKey | kRepeatBit}, {WM_CHAR, 'a', kLetterAKey | kRepeatBit}}),
      Words{"key 97,0 of key 30 again"});
  EXPECT_EQ(Translate({{WM_KEYUP, 'A', kLetterAKey}}), Words{"release of key 30"});
}

TEST_F(MessageTranslationTest, AnExtendedKeyGivesItsScanCodeOnce) {
  EXPECT_EQ(Translate({{WM_KEYDOWN, VK_RIGHT, kRightArrowKey}}), (Words{"key 0,77 of key 333"}));
  EXPECT_TRUE(last.handled);
}

TEST_F(MessageTranslationTest, AltEnterTogglesTheFullScreenOnceAndTheProgramNeverSeesIt) {
  constexpr std::intptr_t kEnterKey = 0x1C << 16;
  Modifiers alt{false, false, true};
  // The request checked next belongs to WM_SYSCHAR, so the character that follows the key must
  // count as handled too.
  EXPECT_EQ(Translate({{WM_SYSKEYDOWN, VK_RETURN, kEnterKey}, {WM_SYSCHAR, 13, kEnterKey}}, alt), Words{});
  EXPECT_TRUE(last.handled);
  // The key press is sent alone here, since a character after it would overwrite the request that
  // carries the toggle.
  Translate({{WM_SYSKEYDOWN, VK_RETURN, kEnterKey}}, alt);
  EXPECT_TRUE(last.toggleFullscreen);
  Translate({{WM_SYSKEYDOWN, VK_RETURN, kEnterKey | kRepeatBit}}, alt);
  EXPECT_FALSE(last.toggleFullscreen) << "a held Alt+Enter toggles once";
}

TEST_F(MessageTranslationTest, AltF4AndTheCloseButtonAskToClose) {
  Translate({{WM_SYSKEYDOWN, VK_F4, 0x3E << 16}}, {false, false, true});
  EXPECT_FALSE(last.handled) << "the system turns Alt+F4 into the close button";
  EXPECT_EQ(Translate({{WM_CLOSE, 0, 0}}), Words{"close"});
  EXPECT_TRUE(last.handled) << "the window stays until the program ends";
}

TEST_F(MessageTranslationTest, ButtonsComeAtThePointerAndHoldItUntilAllAreLetGo) {
  EXPECT_EQ(Translate({{WM_MOUSEMOVE, 0, At(100, 240)}}), Words{"pointer 50,100"});
  // A press reports its own position first, so the button never acts at the older point 50,100.
  // The extra parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(Translate({{WM_LBUTTONDOWN, 0, At(20, 24)}}), (Words{"pointer 10,10", "button 1 down"}));
  EXPECT_TRUE(last.capturePointer);
  // Buttons are numbered as bits: left 1, right 2, middle 4.
  EXPECT_EQ(Translate({{WM_RBUTTONDOWN, 0, At(20, 24)}, {WM_MBUTTONDOWN, 0, At(20, 24)}}),
            (Words{"pointer 10,10", "button 2 down", "pointer 10,10", "button 4 down"}));
  Translate({{WM_LBUTTONUP, 0, At(20, 24)}, {WM_MBUTTONUP, 0, At(20, 24)}});
  EXPECT_FALSE(last.releasePointer) << "the right button is still held";
  Translate({{WM_RBUTTONUP, 0, At(20, 24)}});
  EXPECT_TRUE(last.releasePointer);
}

TEST_F(MessageTranslationTest, ButtonsHeldWhenTheWindowLosesTheKeyboardAreLetGo) {
  Translate({{WM_LBUTTONDOWN, 0, At(2, 2)}, {WM_RBUTTONDOWN, 0, At(2, 2)}});
  EXPECT_EQ(Translate({{WM_KILLFOCUS, 0, 0}}), (Words{"button 1 up", "button 2 up"}));
  // The first loss of focus has already let both buttons go, so a second one has nothing to
  // release.
  EXPECT_EQ(Translate({{WM_KILLFOCUS, 0, 0}}), Words{});
}

TEST_F(MessageTranslationTest, ThePointerLeavingTheWindowIsTold) {
  EXPECT_EQ(Translate({{WM_MOUSELEAVE, 0, 0}}), Words{});
  EXPECT_TRUE(last.pointerLeft);
}

}  // namespace
}  // namespace platform::win32
