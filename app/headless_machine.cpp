/*
 * Runs the program, or one part of it, against a scripted host instead of a window. Construction
 * opens the host and builds the PC and the program state on it. Run and RunPart then drive that
 * state and finish the script, while EnterEditor can first bring it to the editor's starting
 * point.
 */
#include "app/headless_machine.h"

#include <utility>

#include "app/program.h"
#include "app/zuzareve.h"
#include "data/game_file_names.h"
#include "data/room_file.h"
#include "editor/editor_screen.h"
#include "platform/run_time_error.h"

namespace app {

HeadlessMachine::Host::Host(platform::headless::PlayScript script, HeadlessOptions& options)
    : inner_(std::move(script), options.onShot), onRefresh_(options.onRefresh) {
  Open();
}

void HeadlessMachine::Host::PollEvents(std::vector<platform::InputEvent>& events) {
  // Empty unless the options set it, and calling an empty std::function would throw.
  if (onRefresh_) onRefresh_(inner_.Refresh());
  inner_.PollEvents(events);
}

// Members are initialised in declaration order, so mouseInstalled_ reads the script before host_
// moves it away, and pc_ finds host_ and disk_ already built.
HeadlessMachine::HeadlessMachine(std::unique_ptr<platform::FileSystem> disk,
                                 platform::headless::PlayScript script, HeadlessOptions options)
    : options_(std::move(options)),
      disk_(std::move(disk)),
      mouseInstalled_(!script.noMouse),
      host_(std::move(script), options_),
      pc_(host_, *disk_, options_.console ? *options_.console : keptConsole_,
          {mouseInstalled_, options_.comspec, options_.pacing}),
      program_(std::make_unique<Program>(pc_, options_.keeping)) {}

// Defaulted here, where Program is a complete type, as unique_ptr needs in order to delete it.
HeadlessMachine::~HeadlessMachine() = default;

int HeadlessMachine::Run() {
  int status = RunZuzareve(*program_);
  EndRun();
  return status;
}

bool HeadlessMachine::RunPart(const std::function<void(Program&)>& part) {
  bool ended = true;
  try {
    part(*program_);
  } catch (const platform::HostStopped&) {
    ended = false;
  }
  EndRun();
  return ended;
}

void HeadlessMachine::EnterEditor(editor::DisplayChoice choice) {
  pc_.UseDisk().OpenForBytes(data::kRoomFileName, data::kRoomFileNumber);
  pc_.MouseCall(platform::mouse_function::kReset);
  editor::EnterScreenMode(program_->screen, editor::ProfileFor(choice));
  app::EnterEditor(*program_, choice);
  editor::Session session = program_->EditorSession();
  editor::FullRedraw(session);
}

}  // namespace app
