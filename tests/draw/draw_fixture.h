#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <utility>

#include "draw/screen.h"
#include "platform/run_time_error.h"
#include "platform/video.h"
#include "tests/support/run_time_errors.h"

namespace draw {

using testing_support::ErrorNumberOf;

using Pixels = std::set<std::pair<int, int>>;

// A fresh display and screen for each test, in the 16-colour mode unless a test switches.
class DrawTest : public ::testing::Test {
 protected:
  DrawTest() { screen.SetGraphicsMode(platform::ScreenMode::Colour16); }

  void UseColour4() {
    screen.SetGraphicsMode(platform::ScreenMode::Colour4);
    screen.SelectPalette(0);
  }

  // The pixels that are not colour 0.
  Pixels LitPixels() const {
    Pixels lit;
    for (int y = 0; y < platform::Video::kHeightPx; ++y) {
      for (int x = 0; x < platform::Video::kWidthPx; ++x) {
        if (video.Pixel(x, y) != 0) lit.insert({x, y});
      }
    }
    return lit;
  }

  std::pair<int, int> Pen() const { return {screen.State().penX, screen.State().penY}; }

  std::ostringstream console;
  platform::Video video{console};
  Screen screen{video};
};

}  // namespace draw
