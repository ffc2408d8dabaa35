/*
 * Turns the text of a play script into a list of actions, each stamped with the refresh at which
 * it is due. The parser goes line by line, cuts the comment off, takes the first word as the
 * command and lets that command read its own words from the same stream. The stamp is a running
 * count, now_, which only wait and click move on, so the list comes out in order of time. The
 * first mistake throws a ScriptError with its line number, and no partial script is returned.
 */
#include "platform/headless/play_script.h"

#include <array>
#include <charconv>
#include <optional>
#include <sstream>

#include "platform/keyboard.h"

namespace platform::headless {

namespace {

struct NamedKey {
  std::string_view name;
  KeyEvent key;
};

// Keys with character 0 are told apart by their scan code alone. F1 to F10 count up from kF1, so
// f9 is 59 + 8 = 67, but F11 and F12 lie outside that run and need constants of their own.
constexpr auto kNamedKeys = std::to_array<NamedKey>({
    {"esc", {27, scan::kEscape}},
    {"enter", {13, scan::kEnter}},
    {"space", {32, scan::kSpace}},
    {"tab", {9, scan::kTab}},
    {"backspace", {8, scan::kBackspace}},
    {"up", {0, scan::kUp}},
    {"down", {0, scan::kDown}},
    {"left", {0, scan::kLeft}},
    {"right", {0, scan::kRight}},
    {"home", {0, scan::kHome}},
    {"end", {0, scan::kEnd}},
    {"pgup", {0, scan::kPageUp}},
    {"pgdn", {0, scan::kPageDown}},
    {"ins", {0, scan::kInsert}},
    {"del", {0, scan::kDelete}},
    {"f1", {0, scan::kF1}},
    {"f2", {0, scan::kF1 + 1}},
    {"f3", {0, scan::kF1 + 2}},
    {"f4", {0, scan::kF1 + 3}},
    {"f5", {0, scan::kF1 + 4}},
    {"f6", {0, scan::kF1 + 5}},
    {"f7", {0, scan::kF1 + 6}},
    {"f8", {0, scan::kF1 + 7}},
    {"f9", {0, scan::kF1 + 8}},
    {"f10", {0, scan::kF10}},
    {"f11", {0, scan::kF11}},
    {"f12", {0, scan::kF12}},
});

constexpr std::string_view kCtrlPrefix = "ctrl+";

// Takes exactly one character after the prefix, so "ctrl+" and "ctrl+cc" give nothing. Whether
// that character is a lower-case letter is left to CtrlLetterKey.
std::optional<KeyEvent> CtrlLetter(std::string_view name) {
  if (!name.starts_with(kCtrlPrefix) || name.size() != kCtrlPrefix.size() + 1) return std::nullopt;
  return CtrlLetterKey(name.back());
}

struct NamedButton {
  std::string_view name;
  MouseButton button;
};

constexpr auto kNamedButtons = std::to_array<NamedButton>(
    {{"left", MouseButton::Left}, {"right", MouseButton::Right}, {"middle", MouseButton::Middle}});

class Parser {
 public:
  // A Parser serves one script, because now_, lineNumber_ and started_ are not set back at the
  // start; ParsePlayScript makes a new one for each call.
  PlayScript Parse(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
      ++lineNumber_;
      // getline leaves the carriage return of a CR LF line end in place, and "type" would send it
      // as a key.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      ParseLine(line);
    }
    // A wait after the last action counts as well: a script that ends in "wait 50" keeps the
    // program running 50 refreshes longer.
    script_.lastRefresh = now_;
    return script_;
  }

 private:
  void ParseLine(const std::string& line) {
    std::string_view content = line;
    // The cut comes before any command sees the line, so a # cannot be part of what "type" or
    // "key" sends.
    if (std::size_t hash = content.find('#'); hash != std::string_view::npos)
      content = content.substr(0, hash);
    std::istringstream words{std::string(content)};
    std::string command;
    if (!(words >> command)) return;
    // Both set up the whole run, so they must stand before the first action or wait. Neither sets
    // started_, so they can come in either order.
    if (command == "nomouse" || command == "clock") {
      if (started_) Fail("'" + command + "' must come before any other command");
      if (command == "nomouse") {
        script_.noMouse = true;
      } else {
        script_.startMicros = ParseClock(Word(words, "a time HH:MM:SS"));
      }
      End(words);
      return;
    }
    started_ = true;
    ParseCommand(command, words, content);
  }

  void ParseCommand(const std::string& command, std::istringstream& words, std::string_view content) {
    if (command == "wait") {
      now_ += Number(Word(words, "a number of refreshes"), 0, 1'000'000'000);
    } else if (command == "key") {
      Input(ParseKey(Word(words, "a key")));
    } else if (command == "type") {
      // The text is taken from the line itself, as reading it word by word would lose its spaces.
      // The first "type" found is the command, and 5 skips its four letters and one blank: "type a
      // b" sends a, space and b. A bare "type" puts start past the end, which the loop's check
      // turns into no keys.
      std::size_t start = content.find("type") + 5;
      for (char ch : start < content.size() ? content.substr(start) : std::string_view{}) {
        Input(KeyEvent{static_cast<std::uint8_t>(ch), 0});
      }
      // End is skipped here, because the rest of the line is text to type and not surplus words.
      return;
    } else if (command == "move") {
      ParseMove(words);
    } else if (command == "press" || command == "release") {
      Input(ButtonEvent{ParseButton(Word(words, "a button")), command == "press"});
    } else if (command == "click") {
      // The position is optional, but an x needs a y. The button goes down at one refresh, up at
      // the next, and one more passes before the next command: a click at refresh 5 presses at 5,
      // releases at 6 and leaves now_ at 7, so two clicks in a row stay separate.
      MouseButton button = ParseButton(Word(words, "a button"));
      std::string x;
      if (words >> x) ParseMoveTo(x, Word(words, "a y coordinate"));
      Input(ButtonEvent{button, true});
      ++now_;
      Input(ButtonEvent{button, false});
      ++now_;
    } else if (command == "shot") {
      script_.actions.push_back({now_, ShotAction{Word(words, "a name")}});
    } else if (command == "close") {
      Input(CloseEvent{});
    } else {
      Fail("unknown command '" + command + "'");
    }
    End(words);
  }

  void ParseMove(std::istringstream& words) {
    std::string x = Word(words, "an x coordinate");
    ParseMoveTo(x, Word(words, "a y coordinate"));
  }

  void ParseMoveTo(const std::string& x, const std::string& y) {
    Input(PointerEvent{static_cast<int>(Number(x, 0, 319)), static_cast<int>(Number(y, 0, 199))});
  }

  KeyEvent ParseKey(const std::string& name) {
    for (const NamedKey& named : kNamedKeys) {
      if (named.name == name) return named.key;
    }
    if (std::optional<KeyEvent> ctrl = CtrlLetter(name)) return *ctrl;
    // The name came from a successful read and so has at least one character. Only a single
    // visible ASCII character passes; a blank cannot be read as a word and goes by the name
    // "space".
    auto ch = static_cast<unsigned char>(name[0]);
    if (name.size() == 1 && ch > 32 && ch < 127) return KeyEvent{ch, 0};
    Fail("unknown key '" + name + "'");
  }

  MouseButton ParseButton(const std::string& name) {
    for (const NamedButton& named : kNamedButtons) {
      if (named.name == name) return named.button;
    }
    Fail("unknown button '" + name + "' (left, right or middle)");
  }

  std::int64_t ParseClock(const std::string& text) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    char colon1 = 0;
    char colon2 = 0;
    std::istringstream stream(text);
    if (!(stream >> hours >> colon1 >> minutes >> colon2 >> seconds) || colon1 != ':' || colon2 != ':' ||
        hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
      Fail("a time of day is HH:MM:SS");
    }
    // 01:02:03 gives (60 + 2) * 60 + 3 = 3723 seconds, or 3,723,000,000 microseconds; that is more
    // than a 32-bit int holds, so the sum starts from a 64-bit 60.
    return ((hours * 60LL + minutes) * 60 + seconds) * 1'000'000;
  }

  std::int64_t Number(const std::string& text, std::int64_t low, std::int64_t high) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no part of a number and still reports
    // success, so "12x" is caught only by comparing end. A value too large for 64 bits comes back
    // as an error.
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
      Fail("'" + text + "' is not a number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value;
  }

  std::string Word(std::istringstream& words, const std::string& what) {
    std::string word;
    if (!(words >> word)) Fail("expected " + what);
    return word;
  }

  void End(std::istringstream& words) {
    std::string extra;
    if (words >> extra) Fail("unexpected '" + extra + "'");
  }

  void Input(InputEvent event) { script_.actions.push_back({now_, event}); }

  // Being noreturn lets ParseKey and ParseButton end in a call to it without returning a value.
  [[noreturn]] void Fail(const std::string& message) { throw ScriptError(lineNumber_, message); }

  PlayScript script_;
  std::int64_t now_ = 0;
  int lineNumber_ = 0;
  bool started_ = false;
};

}  // namespace

PlayScript ParsePlayScript(std::string_view text) { return Parser().Parse(text); }

}  // namespace platform::headless
