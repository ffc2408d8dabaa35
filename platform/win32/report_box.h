#pragma once

#include <string>

namespace platform::win32 {

// Started by a double-click, the program gets a console of its own that nobody reads: it
// is let go at once, so that no empty console window stands beside the program's window.
// True when that was so; false when the program shares the console it was started from,
// or its output goes to files or pipes.
bool LetGoOfConsoleNobodyReads();

// A report that ends the program, in a message box when nobody reads the console.
void ShowReportNobodyReads(const std::string& report, bool nobodyReads);

}  // namespace platform::win32
