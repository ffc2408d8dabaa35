#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tools/zoba/command_line/subcommand.h"

namespace zoba {
namespace {

struct Parsed {
  int exitStatus = -1;
  std::string errors;
};

Parsed ParseWithExportLacking(std::vector<std::string> arguments) {
  CLI::App zoba{"zoba", "zoba"};
  Parsed parsed;
  AddToCommandLine(zoba, LackingSubcommand("export"), parsed.exitStatus);
  std::reverse(arguments.begin(), arguments.end());  // CLI11 takes them last first
  testing::internal::CaptureStderr();
  zoba.parse(arguments);
  parsed.errors = testing::internal::GetCapturedStderr();
  return parsed;
}

// A build without a subcommand's libraries keeps its name; whatever follows it, the
// answer is one line and the status of a failed tool, never a usage error.
TEST(LackingSubcommand, TakesAnyArgumentsAndSaysSoInOneLine) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"export"},
                                                    {"export", "OUT", "--mode", "4", "--dir", "."},
                                                    {"export", "--nonsense"}}) {
    Parsed parsed = ParseWithExportLacking(arguments);
    EXPECT_EQ(parsed.exitStatus, 2) << arguments.size();
    EXPECT_EQ(parsed.errors, "zoba export: this build lacks it\n");
  }
}

TEST(LackingSubcommand, IsListedInZobasHelpAsLacking) {
  CLI::App zoba{"zoba", "zoba"};
  int exitStatus = 0;
  AddToCommandLine(zoba, LackingSubcommand("export"), exitStatus);
  std::istringstream help(zoba.help());
  std::string line;
  while (std::getline(help, line) && line.rfind("  export ", 0) != 0) {
  }
  EXPECT_TRUE(line.ends_with(" This build lacks it")) << zoba.help();
}

}  // namespace
}  // namespace zoba
