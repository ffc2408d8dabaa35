#include <windows.h>

#include "platform/terminal.h"

namespace platform {

namespace {

bool Redirected(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_CHAR;
}

}  // namespace

// A double-click gives the program a console of its own, which no other process shares;
// a command prompt shares its console, and a script takes the output into files or pipes.
bool StartedFromTerminal() {
  if (Redirected(STD_OUTPUT_HANDLE) || Redirected(STD_ERROR_HANDLE)) return true;
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) > 1;
}

}  // namespace platform
