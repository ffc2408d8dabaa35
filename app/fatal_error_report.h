#pragma once

#include "platform/pc.h"

namespace app {

// The one report every failure ends in: on the text screen, chosen by the number;
// closes the room file (removing it only when start-up made it empty) and every
// other file. Returns the exit status: the error number, so a failure never passes
// for success.
int ReportFatalError(platform::Pc& pc, int errorNumber);

}  // namespace app
