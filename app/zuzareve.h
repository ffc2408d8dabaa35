#pragma once

#include <ostream>

#include "app/fatal_error_report.h"
#include "editor/display_profile.h"

namespace platform {
class FileSystem;
class Pc;
}  // namespace platform

namespace app {

// Where the program keeps unsaved painting between runs: the state folder its
// recovery journals live in (none: painting is not kept), and the terminal it was
// started from, which hears when the journal cannot be written.
struct Keeping {
  platform::FileSystem* stateFolder = nullptr;
  std::ostream* terminal = nullptr;
};

// The program from start-up to its end on the given PC; returns the exit status: 0
// after the quit screen, the error number after a fatal report, or the host's status
// when the host stopped it. A fatal report's text also goes to onReport; unsaved
// painting is kept as keeping says.
int RunZuzareve(platform::Pc& pc, const ReportListener& onReport = {}, Keeping keeping = {});

struct Program;
// The same on a program its caller made, so that a test can watch the program's state
// while it runs.
int RunZuzareve(Program& program, const ReportListener& onReport = {});

// The mode chosen on the title screen settles the profile, the frame colours of the
// two buttons and the tile set.
void EnterEditor(Program& program, editor::DisplayChoice choice);

}  // namespace app
