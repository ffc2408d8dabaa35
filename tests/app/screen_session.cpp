/*
 * Sets up the headless machine for one screen: the folder as its disk, the parsed script as its
 * input, and a map that receives the script's shots.
 */
#include "tests/app/screen_session.h"

#include "platform/headless/play_script.h"

namespace testing_support {

namespace {

app::HeadlessOptions Options(std::map<std::string, Shot>& shots, const std::string& comspec) {
  app::HeadlessOptions options;
  options.comspec = comspec;
  // Holds the map by reference, so shots_ must be declared before machine_ to outlive it. A
  // repeated shot name replaces the earlier picture.
  options.onShot = [&shots](const std::string& name, const platform::Video& video) {
    shots[name] = Capture(video);
  };
  return options;
}

}  // namespace

ScreenSession::ScreenSession(const std::string& directory, const std::string& script,
                             const std::string& comspec)
    : machine_(platform::MakeDirectoryFileSystem(directory), platform::headless::ParsePlayScript(script),
               Options(shots_, comspec)) {
  for (int letter = 0; letter < draw::GlyphTable::kLetterCount; ++letter)
    machine_.State().glyphs.SetLetter(letter, kBoxLetter);
}

}  // namespace testing_support
