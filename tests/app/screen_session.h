#pragma once

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/program.h"
#include "platform/file_system.h"
#include "platform/headless/headless_host.h"
#include "platform/pc.h"
#include "tests/support/play_session.h"

namespace testing_support {

// One screen of the program run on its own, over a headless PC in a folder and on a
// play script, with a font whose every letter is the same three-sided box (the pen
// ends at the next cell's corner, as the font file's letters must).
class ScreenSession {
 public:
  static constexpr const char* kBoxLetter = "d4r4u4br2";

  ScreenSession(const std::string& directory, const std::string& script, const std::string& comspec = "");

  app::Program& Program() { return *program_; }
  platform::Pc& Pc() { return pc_; }

  // Runs the screen; false when the script ran out before the screen ended.
  bool Run(const std::function<void(app::Program&)>& screen);

  const Shot& At(const std::string& name) const { return shots_.at(name); }
  // The screen after the run.
  Shot Now() const { return Capture(pc_.Display()); }
  std::string Console() const { return console_.str(); }

 private:
  std::map<std::string, Shot> shots_;
  platform::headless::HeadlessHost host_;
  std::unique_ptr<platform::FileSystem> disk_;
  std::ostringstream console_;
  platform::Pc pc_;
  std::unique_ptr<app::Program> program_;
};

}  // namespace testing_support
