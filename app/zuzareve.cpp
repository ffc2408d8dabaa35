#include "app/zuzareve.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/fatal_error_report.h"
#include "app/help_screen.h"
#include "app/painting_recovery.h"
#include "app/program.h"
#include "app/quit_screen.h"
#include "app/start_up.h"
#include "app/title_screen.h"
#include "editor/editor_loop.h"
#include "editor/editor_screen.h"
#include "platform/run_time_error.h"

namespace app {

namespace {

// The line before the journal's line of a write that failed: the file and the
// system's cause.
std::string UnwrittenLine(const platform::RunTimeError& failure) {
  return failure.UnwrittenFile() + " could not be written: " + failure.Explanation();
}

// The report as it always is; one more line names the file a failed write was for,
// and when there is unsaved painting (a save that failed, say), one more says whether
// the journal keeps it for the next start.
int ReportKeepingPainting(Program& program, int errorNumber, const platform::RunTimeError* failure,
                          const ReportListener& onReport) {
  const editor::EditorState& state = program.editor;
  if (state.dirtyFlag) program.journal.EndStroke(state.currentRoom, state.savedGrid, state.roomGrid);
  std::string report;
  int status =
      ReportFatalError(program.pc, errorNumber, [&report](const std::string& text) { report = text; });
  std::vector<std::string> lines;
  if (failure && !failure->UnwrittenFile().empty()) lines.push_back(UnwrittenLine(*failure));
  if (program.journal.HoldsPainting()) {
    lines.push_back(KeptPaintingLine(state.currentRoom));
  } else if (state.dirtyFlag && !program.journal.Keeping()) {
    lines.push_back(LostPaintingLine(state.currentRoom));
  }
  for (const std::string& line : lines) {
    program.pc.PrintLine(line);
    report += line + '\n';
  }
  if (onReport) onReport(report);
  return status;
}

// Start-up, the title screen, then the editor on room 1 of the room file.
[[noreturn]] void Run(Program& program) {
  StartUp(program);
  RecoverPainting(program);
  std::optional<editor::DisplayChoice> choice = RunTitleScreen(program);
  // Escape on the title is a quit request; no room has been changed yet, so it goes
  // straight to the quit screen.
  if (!choice) ShowQuitScreen(program.pc);
  EnterEditor(program, *choice);
  editor::Session session = program.EditorSession();
  editor::FullRedraw(session);
  // Every action returns here: only help leaves the loop and comes back.
  while (editor::EditorLoop(session) == editor::Exit::Help) {
    ShowHelp(program, program.profile);
    editor::FullRedraw(session);
  }
  ShowQuitScreen(program.pc);
}

}  // namespace

void EnterEditor(Program& program, editor::DisplayChoice choice) {
  program.profile = editor::ProfileFor(choice);
  program.editor.Choice(editor::kLeftButtonState).frameColour = program.profile.leftFrameColour;
  program.editor.Choice(editor::kRightButtonState).frameColour = program.profile.rightFrameColour;
  draw::BuildTileSet(program.screen, program.pc.UseDisk(), program.profile.tileSheetFile,
                     program.profile.crossColour, program.tiles);
}

int RunZuzareve(platform::Pc& pc, const ReportListener& onReport, Keeping keeping) {
  // The state is large (glyphs, tiles, grid); it lives on the heap, not the stack.
  auto program = std::make_unique<Program>(pc, keeping);
  return RunZuzareve(*program, onReport);
}

int RunZuzareve(Program& program, const ReportListener& onReport) {
  platform::Pc& pc = program.pc;
  try {
    Run(program);
  } catch (const platform::RunTimeError& failure) {
    return ReportKeepingPainting(program, failure.Number(), &failure, onReport);
  } catch (const std::bad_alloc&) {
    return ReportKeepingPainting(program, static_cast<int>(platform::ErrorCode::OutOfMemory), nullptr,
                                 onReport);
  } catch (const platform::ProgramEnd& end) {
    return end.exitStatus;
  } catch (const platform::HostStopped& stopped) {
    pc.UseDisk().CloseAll();
    return stopped.exitStatus;
  }
}

}  // namespace app
