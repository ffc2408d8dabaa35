/*
 * Runs commands through the shell and hands back their exit status and both outputs. RunZoba puts
 * the built binary before its arguments and leaves the rest to RunCommand, which sends the outputs
 * to two temporary files, reads them once the command has ended and then removes them.
 */
#include "tests/tools/zoba/command_line/zoba_runner.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

CommandResult RunZoba(const std::string& arguments, const std::string& stateHome) {
  return RunCommand(std::string(ZOBA_BINARY) + " " + arguments, stateHome);
}

CommandResult RunCommand(const std::string& commandLine, const std::string& stateHome) {
  static int counter = 0;
  // The process id keeps test programs running side by side apart, the counter the runs within
  // one: the first run of process 4211 writes zoba-run-4211-0.out.
  std::string base = (std::filesystem::temp_directory_path() /
                      ("zoba-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                         .string();
  std::string state = stateHome.empty() ? base + ".state" : stateHome;
  // The parentheses make the redirections cover every command of the line, not just its last one.
  std::string command = "XDG_STATE_HOME='" + state + "'; export XDG_STATE_HOME; ( " + commandLine + " ) >" +
                        base + ".out 2>" + base + ".err";
  int status = std::system(command.c_str());
  CommandResult result;
  // A command ended by a signal has no exit status; it gives -1, which no real status equals.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = Slurp(base + ".out");
  result.err = Slurp(base + ".err");
  std::filesystem::remove(base + ".out");
  std::filesystem::remove(base + ".err");
  if (stateHome.empty()) std::filesystem::remove_all(state);
  return result;
}

}  // namespace testing_support
