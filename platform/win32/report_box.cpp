#include "platform/win32/report_box.h"

#include <windows.h>

#include "platform/text_utf16_windows.h"

namespace platform::win32 {

namespace {

bool Redirected(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_CHAR;
}

}  // namespace

bool LetGoOfConsoleNobodyReads() {
  if (Redirected(STD_OUTPUT_HANDLE) || Redirected(STD_ERROR_HANDLE)) return false;
  DWORD processes[2];
  // The console was made for this program alone when no other process shares it.
  if (GetConsoleProcessList(processes, 2) != 1) return false;
  FreeConsole();
  return true;
}

void ShowReportNobodyReads(const std::string& report, bool nobodyReads) {
  if (!nobodyReads) return;
  MessageBoxW(nullptr, Utf16(report).c_str(), L"Zuzareve", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace platform::win32
