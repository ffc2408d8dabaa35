#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "app/zuzareve.h"
#include "editor/display_profile.h"
#include "platform/file_system.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/play_script.h"
#include "platform/pc.h"

namespace app {

struct Program;

// What a headless run takes besides its disk and its script.
struct HeadlessOptions {
  // Where the program's console goes; without one it is kept for Console().
  std::ostream* console = nullptr;
  // The command interpreter; empty runs the built-in one.
  std::string comspec;
  platform::Pacing pacing = platform::Pacing::IdleWaits;
  // Each shot of the script, of the frame shown at its refresh.
  platform::headless::HeadlessHost::ShotHandler onShot = [](const std::string&, const platform::Video&) {};
  // Where unsaved painting is kept between runs; nowhere unless asked.
  Keeping keeping;
  // At every refresh the PC model takes the input of, before that input arrives.
  std::function<void(std::int64_t refresh)> onRefresh;
};

// The whole machine without a window, the one way to run the program headless: the
// headless host on a play script, a PC over the disk (with the mouse unless the script
// says "nomouse"), and the program's state on it.
class HeadlessMachine {
 public:
  HeadlessMachine(std::unique_ptr<platform::FileSystem> disk, platform::headless::PlayScript script,
                  HeadlessOptions options = {});
  ~HeadlessMachine();
  HeadlessMachine(const HeadlessMachine&) = delete;
  HeadlessMachine& operator=(const HeadlessMachine&) = delete;

  // The program from start-up to its end; returns its exit status. Then the end of the
  // run: the shots still due are taken of the last screen.
  int Run();
  // One part of the program instead of the whole (a screen, the editor loop); false
  // when the script ran out before it ended. Then the end of the run, as above.
  bool RunPart(const std::function<void(Program&)>& part);
  // The state the display-mode choice leaves, as the real start makes it: the room file
  // open, the mouse reset, the mode entered, the profile, the buttons' frame colours and
  // the tile set, and the first full redraw. The font is the caller's to set.
  void EnterEditor(editor::DisplayChoice choice);

  Program& State() { return *program_; }
  const Program& State() const { return *program_; }
  platform::Pc& Pc() { return pc_; }
  const platform::Video& Display() const { return pc_.Display(); }
  // True once the program wanted to run past the script's end.
  bool RanOut() const { return host_.Inner().RanOut(); }
  std::int64_t Refresh() const { return host_.Inner().Refresh(); }
  std::string Console() const { return keptConsole_.str(); }

 private:
  // The headless host, telling of every refresh.
  class Host final : public platform::Host {
   public:
    // Opened at once, as the program's entry opens its host, before the PC is built.
    Host(platform::headless::PlayScript script, HeadlessOptions& options);
    void Open() override { inner_.Open(); }
    void PollEvents(std::vector<platform::InputEvent>& events) override;
    std::int64_t NowMicros() override { return inner_.NowMicros(); }
    void SleepUntilMicros(std::int64_t micros) override { inner_.SleepUntilMicros(micros); }
    void WaitForInputUntilMicros(std::int64_t micros) override { inner_.WaitForInputUntilMicros(micros); }
    void Present(const platform::Frame& frame) override { inner_.Present(frame); }
    platform::headless::HeadlessHost& Inner() { return inner_; }
    const platform::headless::HeadlessHost& Inner() const { return inner_; }

   private:
    platform::headless::HeadlessHost inner_;
    std::function<void(std::int64_t)> onRefresh_;
  };

  void EndRun() { host_.Inner().Finish(pc_.Display()); }

  HeadlessOptions options_;
  std::unique_ptr<platform::FileSystem> disk_;
  std::ostringstream keptConsole_;
  bool mouseInstalled_;
  Host host_;
  platform::Pc pc_;
  // The state is large (glyphs, tiles, grid); it lives on the heap, not the stack.
  std::unique_ptr<Program> program_;
};

}  // namespace app
