/*
 * Ends the run by an exception: RunZuzareve catches ProgramEnd and returns its status, so nothing
 * after a call of ShowQuitScreen runs.
 */
#include "app/quit_screen.h"

#include <string>

#include "app/build_settings.h"
#include "app/credits.h"
#include "data/room_file.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"

namespace app {

void ShowQuitScreen(platform::Pc& pc) {
  pc.UseDisk().CloseFile(data::kRoomFileNumber);
  pc.SetTextScreen();
  pc.PrintLine(kQuitCredit);
  pc.PrintLine("Feel free to send suggestions or report bugs to:");
  pc.PrintLine(std::string(ContactEmail));
  pc.PrintLine("");
  pc.PrintLine("Or pay a visit to our site at:");
  pc.PrintLine(std::string(WebAddress));
  // Done before the throw, since the handler of ProgramEnd closes no files.
  pc.UseDisk().CloseAll();
  throw platform::ProgramEnd{0};
}

}  // namespace app
