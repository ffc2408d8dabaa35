#pragma once

#include <functional>
#include <string>

namespace platform {
class Pc;
}  // namespace platform

namespace app {

// The one report every failure ends in: on the text screen, chosen by the number;
// closes the room file (removing it only when start-up made it empty) and every
// other file. Returns the exit status: the error number, so a failure never passes
// for success. The report's text also goes to onReport, for an entry that shows it
// where a person sees it.
using ReportListener = std::function<void(const std::string& report)>;
int ReportFatalError(platform::Pc& pc, int errorNumber, const ReportListener& onReport = {});

}  // namespace app
