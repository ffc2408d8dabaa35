#pragma once

#include <string>

namespace platform::win32 {

// Started by a double-click, the program gets a console of its own that nobody reads: it
// is let go, so that no empty console window stands beside the program's window.
void LetGoOfConsole();

// A report that ends the program, for a user who reads no console.
void ShowReportBox(const std::string& report);

}  // namespace platform::win32
