#pragma once

#include <string>

namespace testing_support {

struct CommandResult {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

// Runs a command line through the shell, its output captured, with XDG_STATE_HOME at
// stateHome, or at a folder of its own that goes afterwards: never in the real home.
CommandResult RunCommand(const std::string& commandLine, const std::string& stateHome = "");

// Runs the zoba binary of this build with the arguments (already quoted for the shell),
// as above.
CommandResult RunZoba(const std::string& arguments, const std::string& stateHome = "");

}  // namespace testing_support
