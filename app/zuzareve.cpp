#include "app/zuzareve.h"

#include <memory>
#include <new>

#include "app/fatal_error_report.h"
#include "app/program.h"
#include "app/quit_screen.h"
#include "app/start_up.h"
#include "platform/run_time_error.h"

namespace app {

namespace {

void Run(Program& program) {
  StartUp(program);
  ShowQuitScreen(program.pc);
}

}  // namespace

int RunZuzareve(platform::Pc& pc) {
  // The state is large (glyphs, tiles, grid); it lives on the heap, not the stack.
  auto program = std::make_unique<Program>(pc);
  try {
    Run(*program);
  } catch (const platform::RunTimeError& failure) {
    return ReportFatalError(pc, failure.Number());
  } catch (const std::bad_alloc&) {
    return ReportFatalError(pc, static_cast<int>(platform::ErrorCode::OutOfMemory));
  } catch (const platform::ProgramEnd& end) {
    return end.exitStatus;
  } catch (const platform::HostStopped& stopped) {
    pc.Disk().CloseAll();
    return stopped.exitStatus;
  }
  return 0;
}

}  // namespace app
