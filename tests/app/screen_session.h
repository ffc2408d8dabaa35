#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/headless_machine.h"
#include "app/program.h"
#include "tests/support/play_session.h"

namespace testing_support {

// One screen of the program run on its own, over a headless PC in a folder and on a
// play script, with a font whose every letter is the same three-sided box (the pen
// ends at the next cell's corner, as the font file's letters must).
class ScreenSession {
 public:
  static constexpr const char* kBoxLetter = "d4r4u4br2";

  ScreenSession(const std::string& directory, const std::string& script, const std::string& comspec = "");

  app::Program& Program() { return machine_.State(); }
  platform::Pc& Pc() { return machine_.Pc(); }

  // Runs the screen; false when the script ran out before the screen ended.
  bool Run(const std::function<void(app::Program&)>& screen) { return machine_.RunPart(screen); }

  const Shot& At(const std::string& name) const { return shots_.at(name); }
  // The screen after the run.
  Shot Now() const { return Capture(machine_.Display()); }
  std::string Console() const { return machine_.Console(); }

 private:
  std::map<std::string, Shot> shots_;
  app::HeadlessMachine machine_;
};

}  // namespace testing_support
