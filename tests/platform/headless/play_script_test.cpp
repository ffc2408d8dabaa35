/*
 * Parses play scripts from text and checks what comes out: timed actions, start time and last
 * refresh for a readable script, a ScriptError with line number and cause for an unreadable one.
 * Described turns the actions into plain strings, so one comparison covers their order, their
 * refreshes and their contents.
 */
#include "platform/headless/play_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace platform::headless {
namespace {

// What a script's actions come to, one word each, with the refresh they are due at.
std::vector<std::string> Described(const PlayScript& script) {
  std::vector<std::string> words;
  for (const TimedAction& timed : script.actions) {
    std::string at = std::to_string(timed.refresh) + ":";
    if (const auto* shot = std::get_if<ShotAction>(&timed.action)) {
      words.push_back(at + "shot " + shot->name);
      continue;
    }
    // An action that is no shot must be an input event: a third kind of action would make this
    // std::get throw.
    const InputEvent& input = std::get<InputEvent>(timed.action);
    if (const auto* key = std::get_if<KeyEvent>(&input)) {
      words.push_back(at + "key " + std::to_string(key->ascii) + "," + std::to_string(key->scan));
    } else if (const auto* pointer = std::get_if<PointerEvent>(&input)) {
      words.push_back(at + "at " + std::to_string(pointer->xPx) + "," + std::to_string(pointer->yPx));
    } else if (const auto* button = std::get_if<ButtonEvent>(&input)) {
      words.push_back(at + (button->down ? "down " : "up ") +
                      std::to_string(static_cast<int>(button->button)));
    } else {
      // Whatever is no key, pointer or button event ends up here, so a new kind of input event
      // needs a branch of its own above.
      words.push_back(at + "close");
    }
  }
  return words;
}

TEST(PlayScript, EachCommandGivesItsInputAtTheRefreshTheWaitsReached) {
  PlayScript script = ParsePlayScript(
      "clock 23:59:58\n"
      "key left   # a comment\r\n"
      "wait 3\n"
      "type a b\n"
      "click right 10 20\n"
      "shot after\n"
      "close\n"
      "wait 2\n");
  // The sum is 86398 seconds, or 86,398,000,000 microseconds, which does not fit in 32 bits; the
  // LL on the first factor makes the arithmetic 64-bit.
  EXPECT_EQ(script.startMicros, (23LL * 3600 + 59 * 60 + 58) * 1'000'000);
  EXPECT_FALSE(script.noMouse);
  // Typing takes no time, and the blank between a and b is a key too. The click does take time: it
  // presses at 3, lets go at 4, and the next command is due at 5.
  EXPECT_EQ(Described(script),
            (std::vector<std::string>{"0:key 0," + std::to_string(scan::kLeft), "3:key 97,0", "3:key 32,0",
                                      "3:key 98,0", "3:at 10,20", "3:down 2", "4:up 2", "5:shot after",
                                      "5:close"}));
  // The last wait has no action after it but still counts: 5 + 2 = 7.
  EXPECT_EQ(script.lastRefresh, 7);
}

TEST(PlayScript, ALineItCannotReadNamesItsNumberAndCause) {
  struct Case {
    std::string script;
    std::string message;
  };
  for (const Case& bad :
       std::vector<Case>{{"wait 1\nnomouse\n", "line 2: 'nomouse' must come before any other command"},
                         {"key f13\n", "line 1: unknown key 'f13'"},
                         {"move 320 0\n", "line 1: '320' is not a number from 0 to 319"},
                         {"press thumb\n", "line 1: unknown button 'thumb' (left, right or middle)"},
                         {"clock 24:00:00\n", "line 1: a time of day is HH:MM:SS"},
                         {"shot\n", "line 1: expected a name"},
                         {"close now\n", "line 1: unexpected 'now'"},
                         {"\n\njump\n", "line 3: unknown command 'jump'"}}) {
    try {
      ParsePlayScript(bad.script);
      ADD_FAILURE() << bad.script;
    } catch (const ScriptError& error) {
      EXPECT_EQ(std::string(error.what()), bad.message);
    }
  }
}

}  // namespace
}  // namespace platform::headless
