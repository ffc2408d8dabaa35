#pragma once

namespace platform {

// Whether the program was started from a terminal: one of standard input, output and
// error is one. Without, it was started from a desktop menu or a file manager, and
// nobody reads what it prints.
bool StartedFromTerminal();

}  // namespace platform
