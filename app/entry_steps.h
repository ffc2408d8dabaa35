#pragma once

#include <optional>
#include <string>

#include "platform/host.h"

namespace app {

// The steps each window entry of zuzareve takes before the program starts.

// A command line or a place the editor cannot take, as the companion tool says it.
inline constexpr int kUsageError = 2;

// zuzareve's command line (arguments in UTF-8): the place to start in, empty for the
// current folder, or the exit status when the program ends here (after --help, --version
// or a line it cannot take, told on the terminal).
struct CommandLine {
  std::string place;
  std::optional<int> exitStatus;
};
CommandLine ReadCommandLine(int argc, const char* const* argv);

// Goes into the folder; false, after one line on standard error that names the place,
// when it cannot.
bool EnterFolder(const std::string& folder, const std::string& place);

// Goes into the folder the place names; false, after one line on standard error, when it
// cannot.
bool EnterStartFolder(const std::string& place);

// Before anything is made: a program that cannot show itself leaves no backup and no
// recovery folder behind. False, after one line on standard error, when it cannot.
bool OpenHost(platform::Host& host);

}  // namespace app
