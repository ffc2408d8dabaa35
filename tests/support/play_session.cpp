/*
 * Runs the program headless on a play script and gathers what a test can see of the run: exit
 * status, console and shots. PlayOnce makes one run; Play makes two with different pacing, in two
 * folders with the same start, and compares both the results and the files left behind. Shots are
 * full copies, so they stay valid after the machine that drew them is gone.
 */
#include "tests/support/play_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless_machine.h"
#include "platform/headless/headless_host.h"
#include "tests/support/temp_directory.h"

namespace testing_support {

Shot Capture(const platform::Video& video) {
  Shot shot;
  shot.mode = video.Mode();
  shot.colour4Palette = video.Colour4Palette();
  shot.pixels.assign(video.Pixels().begin(), video.Pixels().end());
  // Text rows are numbered from 1, so textRows[0] holds row 1.
  for (int row = 1; row <= platform::Video::kTextRows; ++row) shot.textRows.emplace_back(video.TextRow(row));
  return shot;
}

// Rebuilds a screen from the shot so that the host's own picture writer can be used on it. The
// stream just gives that screen a console to write to.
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

namespace {

using FolderFiles = std::map<std::string, std::string>;

FolderFiles FilesIn(const std::string& directory) {
  FolderFiles files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // Keyed by the path within the folder, so that two folders in different places compare equal.
    // Directories themselves are skipped, so an empty one makes no difference.
    files[std::filesystem::relative(entry.path(), directory).string()] = bytes.str();
  }
  return files;
}

}  // namespace

// Reports the first difference found and stops there. A pair of shots that differ is saved under
// the shot's name with -A and -B.
std::string PlayDifference(const PlayResult& a, const PlayResult& b) {
  if (a.exitStatus != b.exitStatus) {
    return "exit status " + std::to_string(a.exitStatus) + " and " + std::to_string(b.exitStatus);
  }
  if (a.ranOut != b.ranOut) return "only one ran out of script";
  if (a.console != b.console) return "the console:\n" + a.console + "\nand\n" + b.console;
  for (const auto& [name, shot] : a.shots) {
    auto other = b.shots.find(name);
    if (other == b.shots.end()) return "shot " + name + " only in one";
    if (!(shot == other->second)) {
      shot.SaveForInspection(name + "-A");
      other->second.SaveForInspection(name + "-B");
      return "shot " + name;
    }
  }
  // The loop has found every shot of a in b, so unequal sizes mean that b has more: with x in a,
  // and x and y in b, the loop passes and 1 against 2 shows it.
  if (a.shots.size() != b.shots.size()) return "a shot only in one";
  return "";
}

// The copy is made before either run, as a run may change its folder. The result returned and the
// files left in directory are those of the run with idle waits. A difference fails the test
// without ending it, so the caller can still check the result.
PlayResult Play(const std::string& directory, const std::string& script, const std::string& comspec) {
  TempDirectory copy;
  // One entry at a time: a copy of a folder into one that is there already fails on Windows.
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    std::filesystem::copy(entry.path(), std::filesystem::path(copy.Path()) / entry.path().filename(),
                          std::filesystem::copy_options::recursive);
  PlayResult everyRefresh = PlayOnce(copy.Path(), script, comspec, platform::Pacing::EveryRefresh);
  PlayResult result = PlayOnce(directory, script, comspec, platform::Pacing::IdleWaits);
  EXPECT_EQ(PlayDifference(result, everyRefresh), "") << "idle waits and waking at every refresh differ";
  EXPECT_TRUE(FilesIn(directory) == FilesIn(copy.Path()))
      << "idle waits and waking at every refresh leave different files";
  return result;
}

PlayResult PlayOnce(const std::string& directory, const std::string& script, const std::string& comspec,
                    platform::Pacing pacing) {
  PlayResult result;
  app::HeadlessOptions options;
  options.comspec = comspec;
  options.pacing = pacing;
  // The callback writes into result by reference, so result must live as long as the machine runs.
  // A script that uses a shot name twice keeps the later shot.
  options.onShot = [&result](const std::string& name, const platform::Video& video) {
    result.shots[name] = Capture(video);
  };
  app::HeadlessMachine machine(platform::MakeDirectoryFileSystem(directory),
                               platform::headless::ParsePlayScript(script), std::move(options));
  result.exitStatus = machine.Run();
  result.ranOut = machine.RanOut();
  result.console = machine.Console();
  return result;
}

}  // namespace testing_support
