#pragma once

#include <string>

namespace testing_support {

struct CommandResult {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

// Runs a command line through the shell, its output captured.
CommandResult RunCommand(const std::string& commandLine);

// Runs the zoba binary of this build with the arguments (already quoted for the shell).
CommandResult RunZoba(const std::string& arguments);

}  // namespace testing_support
