#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <utility>

#include "draw/screen.h"
#include "platform/run_time_error.h"
#include "platform/video.h"

namespace draw {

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

  // The number of the run-time error the operation raises, 0 when it raises none.
  static int ErrorOf(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const platform::RunTimeError& error) {
      return error.Number();
    }
    return 0;
  }

  std::ostringstream console;
  platform::Video video{console};
  Screen screen{video};
};

}  // namespace draw
