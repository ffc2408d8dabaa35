/*
 * Runs the command line in a child process of the named interpreter and waits for it to end,
 * without passing on its exit status.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <iostream>

#include "platform/pc.h"
#include "platform/run_time_error.h"
#include "platform/shell.h"

extern char** environ;

namespace platform {

void Shell::RunInterpreter(std::string_view commandLine) {
  std::string line(commandLine);
  std::string slashC = "/C";
  // The whole line is one argument, so splitting it is left to the interpreter.
  std::vector<char*> argv{comspec_.data(), slashC.data(), line.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::string directory = pc_.UseDisk().System().HostPath();
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  std::cout.flush();
  pid_t child = 0;
  int failure = posix_spawn(&child, comspec_.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) Raise(failure == ENOMEM ? ErrorCode::OutOfMemory : ErrorCode::IllegalFunctionCall);
  int status = 0;
  // A signal can break off the wait while the child still runs.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace platform
