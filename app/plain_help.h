#pragma once

#include <memory>

namespace CLI {
class Formatter;
}  // namespace CLI

namespace app {

// The command-line help of both programs as a hand-written manual page words it: an
// option's argument by the option's name (--room ROOM, --output OUTPUT) or by the option
// text it was given (" FILE"), never its type, its checks, a default or "REQUIRED" (the
// texts say what matters), and the positional arguments under "Arguments". Set on the program's command line
// before its subcommands are added, so that they share it; the manual pages are made from this help.
std::shared_ptr<CLI::Formatter> PlainHelp();

}  // namespace app
