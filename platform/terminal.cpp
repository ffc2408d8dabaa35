/*
 * Asks isatty about the standard streams until one is a terminal.
 */
#include "platform/terminal.h"

#include <unistd.h>

namespace platform {

bool StartedFromTerminal() { return isatty(STDIN_FILENO) || isatty(STDOUT_FILENO) || isatty(STDERR_FILENO); }

}  // namespace platform
