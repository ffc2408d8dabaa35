#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/host.h"

namespace platform::headless {

// Saves the screen under this name: NAME.png in a graphics mode, NAME.txt on the text screen.
struct ShotAction {
  std::string name;
};

using ScriptAction = std::variant<InputEvent, ShotAction>;

// One thing the script does, at the refresh it is due.
struct TimedAction {
  std::int64_t refresh;
  ScriptAction action;
};

// A play script: input and screenshots on virtual time, measured in refreshes.
struct PlayScript {
  bool noMouse = false;
  std::int64_t startMicros = 12LL * 3600 * 1'000'000;  // 12:00:00
  std::vector<TimedAction> actions;
  // The refresh at which the script has run out.
  std::int64_t lastRefresh = 0;
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// One command a line; "#" starts a comment.
PlayScript ParsePlayScript(std::string_view text);

}  // namespace platform::headless
