#include "tests/app/screen_session.h"

#include "platform/headless/play_script.h"
#include "platform/run_time_error.h"

namespace testing_support {

ScreenSession::ScreenSession(const std::string& directory, const std::string& script,
                             const std::string& comspec)
    : host_(platform::headless::ParsePlayScript(script),
            [this](const std::string& name, const platform::Video& video) { shots_[name] = Capture(video); }),
      disk_(platform::MakeDirectoryFileSystem(directory)),
      pc_(host_, *disk_, console_, {true, comspec}),
      program_(std::make_unique<app::Program>(pc_)) {
  for (int letter = 0; letter < draw::GlyphTable::kLetterCount; ++letter)
    program_->glyphs.SetLetter(letter, kBoxLetter);
}

bool ScreenSession::Run(const std::function<void(app::Program&)>& screen) {
  bool ended = true;
  try {
    screen(*program_);
  } catch (const platform::HostStopped&) {
    ended = false;
  }
  host_.Finish(pc_.Display());
  return ended;
}

}  // namespace testing_support
