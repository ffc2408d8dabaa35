#include "app/fatal_error_report.h"

#include <string>

#include "app/build_settings.h"
#include "app/credits.h"
#include "app/start_up.h"
#include "data/game_file_names.h"
#include "data/room_file.h"
#include "platform/run_time_error.h"

namespace app {

namespace {

// A room file of length 0 can only be the one start-up made; it goes again.
void CloseRoomFileRemovingEmpty(platform::Files& files) {
  try {
    bool madeEmpty = files.IsOpen(data::kRoomFileNumber) && files.FileLength(data::kRoomFileNumber) == 0;
    files.CloseFile(data::kRoomFileNumber);
    if (madeEmpty) files.DeleteFile(data::kRoomFileName);
  } catch (const platform::RunTimeError&) {
    // The report must end the program even when its own clean-up fails.
  }
}

void PrintMissingFiles(platform::Pc& pc) {
  CloseRoomFileRemovingEmpty(pc.Disk());
  pc.PrintLine("Zoba.tit, Zoba.dat, Zoba.cga, Zoba.ega and/or Zoba.roo aren't detected.");
  pc.PrintLine("Please make sure you've put this program in your Zobarinka directory.");
}

void PrintNoMouse(platform::Pc& pc) {
  pc.PrintLine("Sorry, Zuzareve won't run because either you haven't");
  pc.PrintLine("got a mouse or you haven't installed a mouse driver.");
}

void PrintGeneral(platform::Pc& pc, int errorNumber) {
  pc.PrintLine("Oops, something went wrong and it's probably my fault.");
  pc.PrintLine("E-mail me at " + std::string(ContactEmail) + " and");
  pc.PrintLine("report this number: " + std::to_string(errorNumber) + " so I can fix it.");
  pc.PrintLine("Thanks");
}

}  // namespace

int ReportFatalError(platform::Pc& pc, int errorNumber) {
  pc.SetTextScreen();
  pc.PrintLine(kReportCredit);
  pc.PrintLine("");
  if (errorNumber == static_cast<int>(platform::ErrorCode::FileNotFound)) {
    PrintMissingFiles(pc);
  } else if (errorNumber == static_cast<int>(platform::ErrorCode::NoMouseDriver)) {
    PrintNoMouse(pc);
  } else {
    PrintGeneral(pc, errorNumber);
  }
  pc.Disk().CloseAll();
  return errorNumber;
}

}  // namespace app
