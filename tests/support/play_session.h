#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/pc.h"
#include "platform/video.h"

namespace testing_support {

// The screen as a shot saw it.
struct Shot {
  platform::ScreenMode mode = platform::ScreenMode::Text;
  int colour4Palette = 1;
  std::vector<std::uint8_t> pixels;
  std::vector<std::string> textRows;

  std::uint8_t Pixel(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * 320 + x)); }
  bool operator==(const Shot&) const = default;
  // Writes NAME.png (or NAME.txt) into the test's output folder, so a failing test
  // leaves behind what it saw.
  void SaveForInspection(const std::string& name) const;
};

// The screen as it is now.
Shot Capture(const platform::Video& video);

struct PlayResult {
  int exitStatus = 0;
  bool ranOut = false;
  std::string console;
  std::map<std::string, Shot> shots;

  const Shot& At(const std::string& name) const { return shots.at(name); }
};

// Runs the whole program headless in directory on a play script, as `zoba play` does,
// and once more on a copy of the folder, waking at every refresh instead of waiting
// while idle: the test fails unless both end alike (exit status, console, every shot
// and every file of the folder).
PlayResult Play(const std::string& directory, const std::string& script, const std::string& comspec = "");
// One run, where the folder cannot be copied (a disk made small or read-only).
PlayResult PlayOnce(const std::string& directory, const std::string& script, const std::string& comspec = "",
                    platform::Pacing pacing = platform::Pacing::IdleWaits);

// Empty when both runs ended alike, else what differs.
std::string PlayDifference(const PlayResult& a, const PlayResult& b);

}  // namespace testing_support
