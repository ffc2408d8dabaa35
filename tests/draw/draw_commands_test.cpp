/*
 * Runs command strings on a screen in memory and checks the pen, the lit pixels, the stored state
 * and the error number. Strings go through Run, or through ErrorOfRun where the number matters,
 * with 0 for success. Colour, scale, angle, pen and remainder stay in the screen, so a later
 * string in a test starts from what the earlier ones left. Value tables cover number forms, scale
 * and rotation, and the last group covers the fill.
 */
#include "draw/draw_commands.h"

#include <string>

#include "tests/draw/draw_fixture.h"

namespace draw {
namespace {

class DrawCommandsTest : public DrawTest {
 protected:
  void Run(std::string_view text) { DrawCommands(screen, text); }
  int ErrorOfRun(std::string_view text) {
    return ErrorNumberOf([&] { Run(text); });
  }
};

// Each string runs from the reset pen (160, 100); where the pen ends up.
struct PenCase {
  const char* text;
  std::pair<int, int> pen;
};

class CommandPenTest : public DrawCommandsTest, public ::testing::WithParamInterface<PenCase> {};

TEST_P(CommandPenTest, MovesThePen) {
  Run(GetParam().text);
  EXPECT_EQ(Pen(), GetParam().pen) << GetParam().text;
}

// A move without a number goes 1, and so does -0, while a plain 0 goes nowhere. Two minus signs
// cancel, and blanks inside a number are skipped, so 1, tab, 2 is 12. A sign before the x of m
// makes the move relative: m+1,-1 steps from the pen, m1,-1 goes to the point (1, -1). Values wrap
// at 16 bits: 99999 - 2 * 65536 = -31073.
INSTANTIATE_TEST_SUITE_P(
    NumberForms, CommandPenTest,
    ::testing::Values(PenCase{"bm 51, 16", {51, 16}}, PenCase{"u", {160, 99}}, PenCase{"ur", {161, 99}},
                      PenCase{"u-0", {160, 99}}, PenCase{"u-3", {160, 103}}, PenCase{"u0", {160, 100}},
                      PenCase{"u+5", {160, 95}}, PenCase{"u++5", {160, 95}}, PenCase{"u--5", {160, 95}},
                      PenCase{"u-+5", {160, 105}}, PenCase{"u 1\t2", {160, 88}}, PenCase{"U5L2", {158, 95}},
                      PenCase{"u2;r3", {163, 98}}, PenCase{"u;r", {161, 99}}, PenCase{"u00005", {160, 95}},
                      PenCase{"d99999", {160, static_cast<std::int16_t>(100 - 31073)}},
                      PenCase{"e3", {163, 97}}, PenCase{"f3", {163, 103}}, PenCase{"g3", {157, 103}},
                      PenCase{"h3", {157, 97}}, PenCase{"m+1,-1", {161, 99}}, PenCase{"m1,-1", {1, -1}},
                      PenCase{"m -1,+1", {159, 101}}, PenCase{"m5,", {5, 0}}, PenCase{"m,7", {0, 7}},
                      PenCase{"bm10,20;u1", {10, 19}}, PenCase{"bm32767,0r1", {-32768, 0}},
                      PenCase{"", {160, 100}}, PenCase{" \t ", {160, 100}}));

// A move covers number * scale / 4 pixels, cut to whole ones: 2 * 15 / 4 = 7.5 gives 7. The
// product wraps at 16 bits before the division, so 200 * 255 = 51000 becomes -14536, a quarter of
// which is -3634. A point given to m without a sign is not scaled.
INSTANTIATE_TEST_SUITE_P(Scale, CommandPenTest,
                         ::testing::Values(PenCase{"s15u1", {160, 97}}, PenCase{"s15u2", {160, 93}},
                                           PenCase{"s15u3", {160, 89}}, PenCase{"s15u4", {160, 85}},
                                           PenCase{"s15u5", {160, 82}}, PenCase{"s15l1", {157, 100}},
                                           PenCase{"s8e1", {162, 98}}, PenCase{"s4r7", {167, 100}},
                                           PenCase{"s8bm39,120", {39, 120}},
                                           PenCase{"s8bm+10,+25", {180, 150}},
                                           PenCase{"s255r200", {160 - 3634, 100}}));

TEST_F(DrawCommandsTest, NoUpdateDrawsAndLeavesThePen) {
  Run("nr4");
  EXPECT_EQ(LitPixels(), (Pixels{{160, 100}, {161, 100}, {162, 100}, {163, 100}, {164, 100}}));
  EXPECT_EQ(Pen(), std::make_pair(160, 100));
}

TEST_F(DrawCommandsTest, BlankWaitsThroughOtherCommandsForTheNextMove) {
  Run("bc2u3");
  EXPECT_TRUE(LitPixels().empty());
  EXPECT_EQ(Pen(), std::make_pair(160, 97));
  EXPECT_EQ(screen.State().drawingColour, 2);
  Run("u1");
  EXPECT_EQ(LitPixels(), (Pixels{{160, 97}, {160, 96}}));
}

// Were a flag still set, r1 would light nothing or leave the pen at 160.
TEST_F(DrawCommandsTest, FlagsEndWithTheirString) {
  Run("b");
  Run("n");
  Run("r1");
  EXPECT_EQ(LitPixels(), (Pixels{{160, 100}, {161, 100}}));
  EXPECT_EQ(Pen(), std::make_pair(161, 100));
}

TEST_F(DrawCommandsTest, AZeroMoveSetsThePensPixel) {
  Run("c4u0");
  EXPECT_EQ(LitPixels(), (Pixels{{160, 100}}));
  EXPECT_EQ(video.Pixel(160, 100), 4);
}

// Remainders count 256ths of a pixel, so 128 is the middle. A relative move without rotation keeps
// them.
TEST_F(DrawCommandsTest, ThePointFormOfMSetsTheRemainderToAHalf) {
  screen.State().penRemainderX = 7;
  screen.State().penRemainderY = 9;
  Run("bm+2,2");
  EXPECT_EQ(screen.State().penRemainderX, 7);
  Run("bm2,2");
  EXPECT_EQ(screen.State().penRemainderX, 128);
  EXPECT_EQ(screen.State().penRemainderY, 128);
}

TEST_F(DrawCommandsTest, StateCarriesFromStringToString) {
  Run("c2s8");
  Run("r1");
  EXPECT_EQ(Pen(), std::make_pair(162, 100));
  EXPECT_EQ(video.Pixel(162, 100), 2);
}

// In four colours, numbers outside 0 to 3 become 3; for 9, taking the low two bits would give 1.
TEST_F(DrawCommandsTest, ColoursAreReducedToTheMode) {
  UseColour4();
  Run("c9");
  EXPECT_EQ(screen.State().drawingColour, 3);
  Run("c-1");
  EXPECT_EQ(screen.State().drawingColour, 3);
  Run("c 1");
  EXPECT_EQ(screen.State().drawingColour, 1);
}

// Several strings sit just past a limit of the legal ones: u12345 has five digits and passes,
// u123456 has six and fails; "p," has its comma and passes, p1 has none and fails. One semicolon
// may follow a command, but not two.
TEST_F(DrawCommandsTest, IllegalStrings) {
  for (const char* text :
       {"1",    ",",    ";",   "z",  "x",   "=",   "\n",    "u2,r3",  "u2;;r3",  "u=5", "m",    "m5",
        "m5 6", "m5;6", "t",   "tb", "t u", "u+",  "u-",    "m+",     "c",       "cz",  "c-0",  "s",
        "s0",   "s256", "s-1", "a",  "a4",  "a-1", "ta361", "ta-361", "u123456", "p1",  "p1;2", "p"}) {
    screen.ClearScreen();
    EXPECT_EQ(ErrorOfRun(text), 5) << text;
  }
}

// ta may go without a number, while c, s and a may not.
TEST_F(DrawCommandsTest, LegalEdgesOfTheNumberRanges) {
  for (const char* text :
       {"s1", "s255", "a0", "a3", "a256", "ta", "ta0", "ta360", "ta-360", "u12345", "p,", "c0"}) {
    screen.ClearScreen();
    EXPECT_EQ(ErrorOfRun(text), 0) << text;
  }
}

// Commands are carried out as they are read: c2 and u2 take effect, z fails and r5 is not reached.
// The three pixels are at y 100, 99 and 98.
TEST_F(DrawCommandsTest, AnErrorKeepsWhatCameBefore) {
  EXPECT_EQ(ErrorOfRun("c2u2zr5"), 5);
  EXPECT_EQ(Pen(), std::make_pair(160, 98));
  EXPECT_EQ(LitPixels().size(), 3U);
}

TEST_F(DrawCommandsTest, NeedsAGraphicsScreen) {
  screen.SetGraphicsMode(platform::ScreenMode::Text);
  EXPECT_EQ(ErrorOfRun("u1"), 5);
}

// Where the pen and its remainder stand after each of a series of moves at an angle.
struct RotatedStep {
  const char* move;
  int x;
  int y;
  int remainderX;
  int remainderY;
};

struct RotationCase {
  const char* angle;
  std::vector<RotatedStep> steps;
};

class RotationTest : public DrawCommandsTest, public ::testing::WithParamInterface<RotationCase> {};

// Angle and remainder stay in the screen between strings, so small moves add up without a rounding
// loss at each step.
TEST_P(RotationTest, MovesWithTheRemainderCarrying) {
  Run(GetParam().angle);
  for (const RotatedStep& step : GetParam().steps) {
    Run(step.move);
    EXPECT_EQ(Pen(), std::make_pair(step.x, step.y)) << GetParam().angle << " " << step.move;
    EXPECT_EQ(screen.State().penRemainderX, step.remainderX) << GetParam().angle << " " << step.move;
    EXPECT_EQ(screen.State().penRemainderY, step.remainderY) << GetParam().angle << " " << step.move;
  }
}

// At ta45 each bu1 goes 218 left and 181 up, in 256ths. The x remainder falls from 128 to -90,
// which is one pixel left and 166, then to 204 and 242 with a pixel each, and last to 24 with
// none. So the fourth move leaves x at 157.
INSTANTIATE_TEST_SUITE_P(
    Angles, RotationTest,
    ::testing::Values(
        // A quarter turn counter-clockwise: up becomes left, right becomes up, stretched for the pixel
        // aspect.
        RotationCase{"a1", {{"bu10", 148, 100, 123, 128}}}, RotationCase{"a1", {{"br10", 160, 92, 128, 46}}},
        RotationCase{"a3", {{"bu10", 172, 100, 133, 128}}},
        RotationCase{"a2", {{"bm+3,-2", 157, 102, 128, 128}}},
        RotationCase{"a0", {{"br5", 165, 100, 128, 128}}},
        RotationCase{"ta360", {{"bu7", 160, 93, 128, 128}}},
        RotationCase{"ta45",
                     {{"bu1", 159, 99, 166, 203},
                      {"bu1", 158, 99, 204, 22},
                      {"bu1", 157, 98, 242, 97},
                      {"bu1", 157, 97, 24, 172}}},
        RotationCase{"ta-330",
                     {{"br3", 163, 99, 25, 64}, {"br3", 165, 98, 178, 0}, {"br3", 168, 96, 75, 192}}}));

// If the remainder moved while the pen went back, repeated n moves would drift.
TEST_F(DrawCommandsTest, NoUpdateKeepsTheRemainderOfARotatedMove) {
  Run("ta45nu1");
  EXPECT_EQ(Pen(), std::make_pair(160, 100));
  EXPECT_EQ(screen.State().penRemainderX, 128);
}

TEST_F(DrawCommandsTest, RotationDrawsTheTurnedLine) {
  // Up by 2.496 pixels from the middle of the pen's pixel ends 2 pixels up.
  Run("a1r3");
  EXPECT_EQ(LitPixels(), (Pixels{{160, 100}, {160, 99}, {160, 98}}));
}

class FillTest : public DrawCommandsTest {
 protected:
  // An outline of colour 1 around the inside (11, 11)-(19, 19).
  void DrawOutline() { screen.DrawBox(10, 10, 20, 20, 1); }
  // Counts over the whole screen, so colour that leaked out of the outline is found as well.
  int CountOf(std::uint8_t colour) const {
    int count = 0;
    for (int y = 0; y < platform::Video::kHeightPx; ++y) {
      for (int x = 0; x < platform::Video::kWidthPx; ++x) count += video.Pixel(x, y) == colour ? 1 : 0;
    }
    return count;
  }
};

// The 11 * 11 pixels are the outline and its inside, both of colour 1. The fill also makes its
// colour the drawing colour.
TEST_F(FillTest, FillsTheInsideOfAnOutlineAndLeavesThePen) {
  DrawOutline();
  Run("bm15,15p1,1");
  EXPECT_EQ(CountOf(1), 11 * 11);
  EXPECT_EQ(Pen(), std::make_pair(15, 15));
  EXPECT_EQ(screen.State().drawingColour, 1);
}

TEST_F(FillTest, FillsWithAnotherColourUpToTheBorder) {
  DrawOutline();
  Run("bm15,15p2,1c3");
  EXPECT_EQ(CountOf(2), 9 * 9);
  EXPECT_EQ(CountOf(1), 40);
  EXPECT_EQ(video.Pixel(9, 15), 0);
}

// The starts are the border itself, x -1 and x 400. A sign makes m relative, so x -1 is reached by
// a step back from 0. A fill that paints nothing still sets the drawing colour.
TEST_F(FillTest, NothingFromTheBorderOrOffTheScreen) {
  DrawOutline();
  Run("bm10,15p2,1");
  Run("bm0,15bm-1,+0p2,1");
  Run("bm400,15p2,0");
  EXPECT_EQ(CountOf(2), 0);
  EXPECT_EQ(screen.State().drawingColour, 2);
}

// The first fill paints rows 11 to 14; with row 15, which had the colour before, that makes 5 rows
// of 9.
TEST_F(FillTest, ARunAlreadyOfTheFillColourPassesNothingOn) {
  DrawOutline();
  screen.DrawLine(11, 15, 19, 15, 2);
  Run("bm15,12p2,1");
  EXPECT_EQ(video.Pixel(15, 11), 2);
  EXPECT_EQ(video.Pixel(15, 16), 0) << "reachable only through the run of colour 2";
  EXPECT_EQ(CountOf(2), 9 * 5);

  screen.ClearScreen();
  DrawOutline();
  screen.DrawLine(11, 15, 19, 15, 2);
  Run("bm15,12p3,1");
  EXPECT_EQ(CountOf(3), 9 * 9) << "the run of colour 2 changes, so it passes the fill on";
}

// The count stays at the 27 pixels of the box, so rows 14 to 19 are not reached.
TEST_F(FillTest, AStartOnTheFillColourFillsNothing) {
  DrawOutline();
  screen.FillBox(11, 11, 19, 13, 2);
  Run("bm15,12p2,1");
  EXPECT_EQ(CountOf(2), 9 * 3);
}

TEST_F(FillTest, TheSameFillAndBorderColourFloodsUpToTheBorder) {
  screen.DrawBox(10, 10, 20, 20, 15);
  Run("bm0,0p15,15");
  EXPECT_EQ(CountOf(15), 320 * 200 - 9 * 9) << "only the inside of the outline stays";
}

TEST_F(FillTest, ReachesThroughWindingCorridors) {
  // A comb: walls of colour 1 from the top and the bottom in turn leave one winding path.
  for (int x = 2; x < 318; x += 2) {
    // Walls at x 2, 6, 10 and so on leave y 199 open, those at 4, 8, 12 leave y 0 open, so the
    // path runs down one column and up the next across the screen.
    bool fromTop = x % 4 == 2;
    screen.DrawLine(x, fromTop ? 0 : 1, x, fromTop ? 198 : 199, 1);
  }
  Run("bm0,0p3,1");
  EXPECT_EQ(CountOf(0), 0);
}

}  // namespace
}  // namespace draw
