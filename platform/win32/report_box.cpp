/*
 * Detaches the process from its console, and shows an error report in a box that blocks until
 * answered.
 */
#include "platform/win32/report_box.h"

#include <windows.h>

#include "platform/text_utf16_windows.h"

namespace platform::win32 {

void LetGoOfConsole() { FreeConsole(); }

void ShowReportBox(const std::string& report) {
  MessageBoxW(nullptr, Utf16(report).c_str(), L"Zuzareve", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace platform::win32
