/*
 * Runs a command line through the interpreter named by comspec_, as a child process started in the
 * folder HostPath gives, and returns only when that process has ended. A start that fails is
 * raised as a run-time error.
 */
#include <windows.h>

#include <iostream>

#include "platform/pc.h"
#include "platform/run_time_error.h"
#include "platform/shell.h"
#include "platform/text_utf16_windows.h"

namespace platform {

void Shell::RunInterpreter(std::string_view commandLine) {
  std::wstring program = Utf16(comspec_);
  // The interpreter takes everything after "/C" as its command line, as it stands.
  std::wstring line = L"\"" + program + L"\" /C " + Utf16(std::string(commandLine));
  std::wstring directory = Utf16(pc_.UseDisk().System().HostPath());
  // Text still buffered here would otherwise appear after the child's output.
  std::cout.flush();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, directory.c_str(),
                      &startup, &child)) {
    // Read at once, since a later API call may replace it.
    DWORD error = GetLastError();
    Raise(error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY ? ErrorCode::OutOfMemory
                                                                         : ErrorCode::IllegalFunctionCall);
  }
  WaitForSingleObject(child.hProcess, INFINITE);
  CloseHandle(child.hProcess);
  CloseHandle(child.hThread);
}

}  // namespace platform
