#include "tests/support/play_session.h"

#include <sstream>

#include "app/zuzareve.h"
#include "platform/headless/headless_host.h"
#include "platform/pc.h"

namespace testing_support {

Shot Capture(const platform::Video& video) {
  Shot shot;
  shot.mode = video.Mode();
  shot.colour4Palette = video.Colour4Palette();
  shot.pixels.assign(video.Pixels().begin(), video.Pixels().end());
  for (int row = 1; row <= platform::Video::kTextRows; ++row) shot.textRows.emplace_back(video.TextRow(row));
  return shot;
}

void Shot::SaveForInspection(const std::string& name) const {
  std::ostringstream unused;
  platform::Video video(unused);
  if (mode != platform::ScreenMode::Text) {
    video.SetGraphicsMode(mode);
    video.SelectColour4Palette(colour4Palette);
    std::copy(pixels.begin(), pixels.end(), video.Pixels().begin());
  } else {
    for (const std::string& row : textRows) video.PrintLine(row.substr(0, 79));
  }
  std::string error;
  platform::headless::WriteShot(name, video, error);
}

PlayResult Play(const std::string& directory, const std::string& script, const std::string& comspec) {
  PlayResult result;
  platform::headless::PlayScript parsed = platform::headless::ParsePlayScript(script);
  bool mouseInstalled = !parsed.noMouse;
  platform::headless::HeadlessHost host(std::move(parsed),
                                        [&result](const std::string& name, const platform::Video& video) {
                                          result.shots[name] = Capture(video);
                                        });
  auto disk = platform::MakeDirectoryFileSystem(directory);
  std::ostringstream console;
  platform::Pc pc(host, *disk, console, {mouseInstalled, comspec});
  result.exitStatus = app::RunZuzareve(pc);
  host.Finish(pc.Display());
  result.ranOut = host.RanOut();
  result.console = console.str();
  return result;
}

}  // namespace testing_support
