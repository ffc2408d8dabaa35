#include "app/help_screen.h"

namespace app {

namespace {

void WaitForKeyOrClose(platform::Pc& pc) {
  while (pc.PollKey().empty() && !pc.CloseRequested()) {
  }
}

}  // namespace

void ShowHelp(Program& program, const DisplayProfile& profile) {
  program.pc.SetTextScreen();
  program.pc.RunShellCommand("TYPE ZUZAREVE.TXT |MORE");
  program.pc.PrintLine("-- Press Any Key --");
  WaitForKeyOrClose(program.pc);
  EnterScreenMode(program.screen, profile);
  program.editor.choiceFramesFlag = true;
  program.editor.keepBufferFlag = true;
}

}  // namespace app
