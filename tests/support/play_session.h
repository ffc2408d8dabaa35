#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/video.h"

namespace testing_support {

// The screen as a shot saw it.
struct Shot {
  platform::ScreenMode mode = platform::ScreenMode::Text;
  int colour4Palette = 1;
  std::vector<std::uint8_t> pixels;
  std::vector<std::string> textRows;

  std::uint8_t Pixel(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * 320 + x)); }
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

// Runs the whole program headless in directory on a play script, as `zoba play` does.
PlayResult Play(const std::string& directory, const std::string& script, const std::string& comspec = "");

}  // namespace testing_support
