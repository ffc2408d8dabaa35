/*
 * Pages the help file on the text screen, then returns to the editor's mode.
 */
#include "app/help_screen.h"

#include <string>

#include "app/program.h"
#include "data/game_file_names.h"

namespace app {

void ShowHelp(Program& program, const editor::DisplayProfile& profile) {
  program.pc.SetTextScreen();
  program.pc.RunShellCommand(std::string("TYPE ") + data::kHelpFileName + " |MORE");
  program.pc.PrintLine("-- Press Any Key --");
  program.pc.WaitForKeyOrClose();
  // Waits until after the key, so the help's last page stays on the screen until then.
  editor::EnterScreenMode(program.screen, profile);
  program.editor.choiceFramesFlag = true;
  program.editor.keepBufferFlag = true;
}

}  // namespace app
