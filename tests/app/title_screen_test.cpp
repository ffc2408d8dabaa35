/*
 * Runs the title screen on a headless PC and checks its pixels, its timing and the choice it gives
 * back. A made-up title picture has colour 2 where the menu must clear and in rows it must leave
 * alone, so both can be told from single pixels. Each run starts the clock at midnight, which
 * fixes where the timer's ticks fall among the refreshes; the shots are placed between the colour
 * steps. A first key or a close request ends the marquee, and further keys then act on the menu.
 */
#include "app/title_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "draw/memory_image.h"
#include "platform/run_time_error.h"
#include "tests/app/screen_session.h"
#include "tests/support/run_time_errors.h"
#include "tests/support/temp_directory.h"

namespace app {
namespace {

using testing_support::ScreenSession;
using testing_support::Shot;

// A rectangle whose two corners both belong to it.
struct Area {
  int x1Px;
  int y1Px;
  int x2Px;
  int y2Px;
};

// The picture's own writing where the menu's credits go, which the menu clears first.
constexpr std::array<Area, 6> kCreditAreas{{{26, 183, 146, 189},
                                            {26, 190, 292, 198},
                                            {137, 52, 196, 57},
                                            {145, 33, 273, 48},
                                            {147, 59, 233, 65},
                                            {147, 73, 236, 80}}};
// Nothing the title screen draws comes near the top rows.
constexpr Area kTopRows{0, 0, 319, 9};

// Colour 2 in the credit areas and the top rows, colour 0 everywhere else.
std::vector<std::uint8_t> TitlePicture() {
  // The 16 KB of the four-colour graphics mode, with four pixels in a byte.
  std::vector<std::uint8_t> memory(16384, 0);
  auto paint = [&memory](const Area& area) {
    for (int y = area.y1Px; y <= area.y2Px; ++y) {
      for (int x = area.x1Px; x <= area.x2Px; ++x) {
        // Even rows start at 0 and odd rows at 8192, 80 bytes to a row. Pixel (319, 9) lies at
        // 8192 + 80 * 4 + 79 = 8591, in the lowest two bits, as the leftmost pixel of a byte has
        // the highest.
        auto offset = static_cast<std::size_t>(8192 * (y % 2) + 80 * (y / 2) + x / 4);
        // OR is enough because the memory starts at 0 and no colour but 2 is painted; areas that
        // overlap would do no harm.
        memory[offset] = static_cast<std::uint8_t>(memory[offset] | (2 << (6 - 2 * (x % 4))));
      }
    }
  };
  paint(kTopRows);
  for (const Area& area : kCreditAreas) paint(area);
  // 0xB800 is the segment of the colour card's video memory.
  return draw::EncodeMemoryImage(0xB800, 0, memory);
}

// The running line's p-th character: the left stroke of its letter.
std::uint8_t MarqueeCharacter(const Shot& shot, int p) { return shot.Pixel(72 + 6 * p, 107); }

struct EyeColours {
  std::uint8_t first;
  std::uint8_t second;
  bool operator==(const EyeColours&) const = default;
};

// Reads the upper left pixel of each eye.
EyeColours Eyes(const Shot& shot) { return {shot.Pixel(66, 138), shot.Pixel(74, 138)}; }

class TitleScreen : public ::testing::Test {
 protected:
  void SetUp() override { folder.Write("ZOBA.TIT", TitlePicture()); }

  // An empty choice alone does not mean quitting, since it is also empty when the script runs out
  // first; ended tells the two apart.
  struct Outcome {
    bool ended = false;
    std::optional<editor::DisplayChoice> choice;
  };

  // Starts the clock at midnight, where a tick of the timer begins.
  Outcome Run(const std::string& script) {
    session = std::make_unique<ScreenSession>(folder.Path(), "clock 00:00:00\n" + script);
    Outcome outcome;
    outcome.ended = session->Run([&outcome](Program& program) { outcome.choice = RunTitleScreen(program); });
    return outcome;
  }

  testing_support::TempDirectory folder;
  std::unique_ptr<ScreenSession> session;
};

TEST_F(TitleScreen, TheMarqueeColoursRunLeftOneStepAfterMoreThanAFifthOfASecond) {
  // The timer ticks 18.2 times a second, so a step comes every fourth tick, about
  // every 15.4 refreshes; the shots fall between the steps.
  Outcome outcome = Run("wait 8\nshot 0\nwait 16\nshot 1\nwait 16\nshot 2\nwait 15\nshot 3\n");
  EXPECT_FALSE(outcome.ended) << "no key, no end";
  struct Expected {
    const char* shot;
    std::array<std::uint8_t, 4> colours;
  };
  // After s steps character p has colour 1 + (p - 1 + s) % 3: after one step the third has 1 + 3 %
  // 3 = 1. The shots come at refreshes 8, 24, 40 and 55, and the steps at about 15.4, 30.8 and
  // 46.2, so each shot sees one step more.
  for (const Expected& expected : {Expected{"0", {1, 2, 3, 1}}, Expected{"1", {2, 3, 1, 2}},
                                   Expected{"2", {3, 1, 2, 3}}, Expected{"3", {1, 2, 3, 1}}}) {
    const Shot& shot = session->At(expected.shot);
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(MarqueeCharacter(shot, p), expected.colours[static_cast<std::size_t>(p - 1)])
          << "after " << expected.shot << " steps, character " << p;
    }
  }
  EXPECT_EQ(session->At("0").Pixel(63, 97), 1) << "the marquee's box";
  EXPECT_EQ(session->At("0").Pixel(259, 118), 1);
}

TEST_F(TitleScreen, TheKeyThatEndsTheMarqueeIsUsedUp) {
  // The 1 is also a choice on the menu, so if it were not used up the run would end here with the
  // sixteen-colour mode.
  Outcome outcome = Run("key 1\nwait 10\nshot menu\n");
  EXPECT_FALSE(outcome.ended) << "the first 1 only opens the menu";
  const Shot& menu = session->At("menu");
  EXPECT_EQ(menu.mode, platform::ScreenMode::Colour4);
  EXPECT_EQ(MarqueeCharacter(menu, 1), 0) << "the marquee is erased";
  EXPECT_EQ(menu.Pixel(104, 104), 3) << "the menu's 1";

  outcome = Run("key 1\nwait 10\nkey 1\nwait 2\n");
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.choice, editor::DisplayChoice::Colour16);
}

TEST_F(TitleScreen, OnTheMenuOnlyOneTwoAndEscapeAct) {
  Outcome outcome =
      Run("key space\nwait 5\n"
          "key up\nkey down\nkey left\nkey right\nkey f1\nkey f12\nkey home\nkey del\n"
          "key a\nkey q\nkey 3\nkey 0\nkey enter\nwait 10\nkey 2\nwait 2\n");
  // Had an earlier key acted, the run would have ended without reaching the 2, or with another
  // choice.
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.choice, editor::DisplayChoice::Colour4) << "every key before the 2 is ignored";
}

TEST_F(TitleScreen, TwoKeepsTheTitlePictureAndItsPalette) {
  Outcome outcome = Run("key space\nwait 5\nkey 2\nwait 2\n");
  ASSERT_EQ(outcome.choice, editor::DisplayChoice::Colour4);
  Shot after = session->Now();
  EXPECT_EQ(after.mode, platform::ScreenMode::Colour4);
  EXPECT_EQ(after.colour4Palette, 0);
  // The last pixel of kTopRows, which the title picture painted in colour 2.
  EXPECT_EQ(after.Pixel(319, 9), 2) << "the title picture stays until the tile set clears it";
  EXPECT_EQ(after.Pixel(104, 104), 3) << "and the menu with it";
}

TEST_F(TitleScreen, OneSwitchesToTheClearedSixteenColourScreen) {
  Outcome outcome = Run("key space\nwait 5\nkey 1\nwait 2\n");
  ASSERT_EQ(outcome.choice, editor::DisplayChoice::Colour16);
  Shot after = session->Now();
  EXPECT_EQ(after.mode, platform::ScreenMode::Colour16);
  // All 64,000 pixels are 0, so nothing of the title picture or the menu is carried over.
  EXPECT_EQ(std::count(after.pixels.begin(), after.pixels.end(), 0), 320 * 200);
  EXPECT_EQ(session->Program().screen.State().drawingColour, 15) << "the drawing state is reset";
}

TEST_F(TitleScreen, EscapeOnTheMenuAsksToQuit) {
  // Two Escapes are needed, because the marquee uses up the first as it does any other key.
  Outcome outcome = Run("key esc\nwait 5\nkey esc\nwait 2\n");
  EXPECT_TRUE(outcome.ended) << "the first Escape only ends the marquee";
  EXPECT_EQ(outcome.choice, std::nullopt);
}

TEST_F(TitleScreen, TheCloseButtonAsksToQuitAndIsTaken) {
  // The first script closes during the marquee, the second on the menu.
  for (const char* script : {"wait 3\nclose\nwait 2\n", "key space\nwait 5\nclose\nwait 2\n"}) {
    Outcome outcome = Run(script);
    EXPECT_TRUE(outcome.ended) << script;
    EXPECT_EQ(outcome.choice, std::nullopt) << script;
    // Unlike the help screen, which leaves the request standing, the title screen clears it and
    // reports it as an empty choice.
    EXPECT_FALSE(session->Pc().CloseRequested()) << script;
  }
}

// The letters of the test font are boxes open at the top: a character at (x, y) sets
// its cell's pixels (x, y) to (x, y + 4) in the text colour.
TEST_F(TitleScreen, TheMenuStandsWhereItsTableSays) {
  Run("key space\nwait 4\nshot menu\n");
  const Shot& menu = session->At("menu");
  struct Expected {
    const char* what;
    int xPx;
    int yPx;
    std::uint8_t colour;
  };
  // Most points lie on the left stroke of a letter: the line at y 102 covers rows 102 to 106, so
  // (104, 106) is the foot of its 1. Points inside kCreditAreas, such as (28, 185), also show that
  // the text is drawn after the area is cleared.
  for (const Expected& expected : {
           Expected{"the marquee's outline stays", 63, 97, 1},
           Expected{"inside it is cleared", 64, 98, 0},
           Expected{"press ... ega", 66, 102, 2},
           Expected{"its 1", 104, 106, 3},
           Expected{"press ... cga", 76, 109, 2},
           Expected{"its 2", 112, 109, 3},
           Expected{"report bugs ...", 100, 142, 2},
           Expected{"the colon's lower dot", 282, 145, 3},
           Expected{"the colon's upper dot", 282, 143, 3},
           Expected{"the address", 100, 149, 2},
           Expected{"its @ again", 149, 149, 3},
           Expected{"its . again", 198, 153, 3},
           Expected{"the web-site caption", 28, 185, 1},
           Expected{"the web address", 28, 192, 1},
           Expected{"the authors", 137, 53, 1},
           Expected{"the year and maker", 147, 60, 1},
           Expected{"the internet", 147, 74, 1},
           Expected{"v1.0", 230, 33, 1},
           Expected{"the title word's e, bold", 146, 33, 1},
           Expected{"the e's shadow", 150, 49, 3},
           Expected{"ed stands lower than it", 146, 32, 0},
           Expected{"the title word's i, one pixel higher", 188, 32, 1},
           Expected{"the i's shadow", 192, 48, 3},
           Expected{"below the bold i", 188, 48, 0},
           Expected{"the figure's first stroke", 56, 120, 1},
           Expected{"its end", 67, 120, 1},
           Expected{"the figure's first fill", 55, 131, 1},
           Expected{"next to the figure", 40, 100, 0},
           Expected{"the picture's top rows stay", 319, 9, 2},
       }) {
    EXPECT_EQ(menu.Pixel(expected.xPx, expected.yPx), expected.colour) << expected.what;
  }
  // The picture had colour 2 at both corners, so 0 there shows that the clearing reaches the whole
  // rectangle, its last row and column included.
  for (const Area& area : kCreditAreas) {
    EXPECT_EQ(menu.Pixel(area.x1Px, area.y1Px), 0) << "cleared from " << area.x1Px << "," << area.y1Px;
    EXPECT_EQ(menu.Pixel(area.x2Px, area.y2Px), 0) << "cleared to " << area.x2Px << "," << area.y2Px;
  }
  EXPECT_EQ(session->Program().screen.State().commandScale, 4) << "the title word's last string";
}

TEST_F(TitleScreen, AMissingOrDamagedTitlePictureIsARunTimeError) {
  // Runs the screen and gives the number of the run-time error that stops it.
  auto errorNumber = [this] { return testing_support::ErrorNumberOf([this] { Run("wait 2\n"); }); };
  std::vector<std::uint8_t> damaged = TitlePicture();
  // Changing the first byte is enough for the picture to be refused with 54; the file is then
  // removed to get 53 for a missing one.
  damaged[0] = 0xFC;
  folder.Write("ZOBA.TIT", damaged);
  EXPECT_EQ(errorNumber(), 54);
  std::remove(folder.PathOf("ZOBA.TIT").c_str());
  EXPECT_EQ(errorNumber(), 53);
}

TEST_F(TitleScreen, TheEyesSwapColoursEverySecondTick) {
  // The menu opens at refresh 1; the eyes step about every 7.7 refreshes from there.
  Run("key space\nwait 4\nshot 0\nwait 8\nshot 1\nwait 8\nshot 2\nwait 8\nshot 3\n");
  // The shots come at refreshes 4, 12, 20 and 28 and the steps at about 8.7, 16.4 and 24.1, so
  // they see none, one, two and three steps. Both eyes start in colour 1; from the first step on
  // they hold 2 and 3 and exchange them.
  EXPECT_EQ(Eyes(session->At("0")), (EyeColours{1, 1})) << "drawn with the figure";
  EXPECT_EQ(Eyes(session->At("1")), (EyeColours{2, 3}));
  EXPECT_EQ(Eyes(session->At("2")), (EyeColours{3, 2}));
  EXPECT_EQ(Eyes(session->At("3")), (EyeColours{2, 3}));
  const Shot& shot = session->At("1");
  // The pixel diagonally opposite the one Eyes reads, so the two together span the square.
  EXPECT_EQ(shot.Pixel(67, 139), 2) << "each eye is a square of 2 by 2";
  EXPECT_EQ(shot.Pixel(75, 139), 3);
}

}  // namespace
}  // namespace app
