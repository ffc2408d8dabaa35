/*
 * Ends a failed run: it switches to the text screen, picks the message for the error number,
 * prints it under the credit line and hands the same text to the listener. A missing file also
 * sets off the clean-up of an empty room file, before anything is printed. The listener runs last,
 * and the error number comes back as the exit status.
 */
#include "app/fatal_error_report.h"

#include <string>
#include <utility>
#include <vector>

#include "app/build_settings.h"
#include "app/credits.h"
#include "data/game_file_names.h"
#include "data/room_file.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"

namespace app {

namespace {

// A room file of length 0 can only be the one start-up made; it goes again.
void CloseRoomFileRemovingEmpty(platform::Files& files) {
  try {
    // The length has to be read while the file is open, and the IsOpen test comes first so that a
    // file not open is neither measured nor deleted.
    bool madeEmpty = files.IsOpen(data::kRoomFileNumber) && files.FileLength(data::kRoomFileNumber) == 0;
    files.CloseFile(data::kRoomFileNumber);
    if (madeEmpty) files.DeleteFile(data::kRoomFileName);
  } catch (const platform::RunTimeError&) {
    // The report must end the program even when its own clean-up fails.
  }
}

using ReportLines = std::vector<std::string>;

ReportLines MissingFilesLines() {
  return {"Zoba.tit, Zoba.dat, Zoba.cga, Zoba.ega and/or Zoba.roo aren't detected.",
          "Please make sure you've put this program in your Zobarinka directory."};
}

ReportLines NoMouseLines() {
  return {"Sorry, Zuzareve won't run because either you haven't",
          "got a mouse or you haven't installed a mouse driver."};
}

ReportLines GeneralLines(int errorNumber) {
  return {"Oops, something went wrong and it's probably my fault.",
          "E-mail me at " + std::string(ContactEmail) + " and",
          "report this number: " + std::to_string(errorNumber) + " so I can fix it.", "Thanks"};
}

ReportLines LinesFor(platform::Pc& pc, int errorNumber) {
  if (errorNumber == static_cast<int>(platform::ErrorCode::FileNotFound)) {
    CloseRoomFileRemovingEmpty(pc.UseDisk());
    return MissingFilesLines();
  }
  if (errorNumber == static_cast<int>(platform::ErrorCode::NoMouseDriver)) return NoMouseLines();
  return GeneralLines(errorNumber);
}

}  // namespace

int ReportFatalError(platform::Pc& pc, int errorNumber, const ReportListener& onReport) {
  pc.SetTextScreen();
  ReportLines lines{std::string(kReportCredit), ""};
  for (std::string& line : LinesFor(pc, errorNumber)) lines.push_back(std::move(line));
  std::string report;
  for (const std::string& line : lines) {
    pc.PrintLine(line);
    report += line + '\n';
  }
  // Closed before the listener runs, as that may wait on a message box until the user answers.
  pc.UseDisk().CloseAll();
  if (onReport) onReport(report);
  return errorNumber;
}

}  // namespace app
