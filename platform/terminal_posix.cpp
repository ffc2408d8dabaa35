/*
 * Checks the three standard descriptors; one terminal among them is enough.
 */
#include <unistd.h>

#include "platform/terminal.h"

namespace platform {

bool StartedFromTerminal() { return isatty(STDIN_FILENO) || isatty(STDOUT_FILENO) || isatty(STDERR_FILENO); }

}  // namespace platform
