/*
 * Runs the draw command and checks its pixels through --dump, which prints 200 lines of 320 hex
 * digits, one digit a pixel. Lines splits that text so that a test can look at single screen rows.
 * Font files are written into a temporary folder first, and failures are checked by exit status
 * and error text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"

namespace draw {
namespace {

using testing_support::RunZoba;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A line break at the very end adds no empty line, so 200 screen rows give exactly 200 entries.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ZobaDraw, DumpsTheScreenAsHexDigits) {
  auto result = RunZoba("draw --mode 4 --dump 'bm0,0c2r3' 'bm319,199c9u0'");
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 200U);
  for (const std::string& line : lines) ASSERT_EQ(line.size(), 320U);
  // r3 draws from x 0 to x 3, both ends included: four pixels of colour 2, then background. In the
  // same way u0 leaves a single pixel in the bottom right corner.
  EXPECT_EQ(lines[0].substr(0, 5), "22220");
  EXPECT_EQ(lines[199].back(), '3') << "colour 9 is 3 in the 4-colour mode";
}

TEST(ZobaDraw, ARunTimeErrorIsToldAsEveryToolTellsItAndWhatWasDrawnStays) {
  auto result = RunZoba("draw --dump 'c1bm0,0r2' 'z'");
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err, "zoba draw: step \"z\": Illegal function call (error 5)\n");
  std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 200U);
  // The first step's three pixels are still dumped although the second step failed.
  EXPECT_EQ(lines[0].substr(0, 4), "1110");
}

TEST(ZobaDraw, TextStepsUseTheFontFile) {
  testing_support::TempDirectory folder;
  std::string font;
  // 26 entries, of which the first is a stroke of 4 to the right and the others are empty.
  for (int i = 0; i < 26; ++i) font += (i == 0 ? "r4" : "") + std::string("\r\n");
  // Written in small letters and asked for in capitals: the font must be found all the same.
  folder.Write("zoba.dat", font);
  auto result = RunZoba("draw --font " + folder.PathOf("ZOBA.DAT") + " --dump 'text:0,0,12,A.'");
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 200U);
  EXPECT_EQ(lines[0].substr(0, 6), "ccccc0");
  // The dot after A is drawn at x 8, y 4, although no entry besides the first holds a stroke.
  EXPECT_EQ(lines[4].substr(0, 10), "00000000c0");
}

TEST(ZobaDraw, FailuresOfTheFontAndTheSteps) {
  testing_support::TempDirectory folder;
  auto missing = RunZoba("draw --font " + folder.PathOf("ZOBA.DAT") + " 'text:0,0,1,a'");
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_EQ(missing.err, "zoba draw: " + folder.PathOf("ZOBA.DAT") + ": File not found (error 53)\n");
  folder.Write("ZOBA.DAT", std::string("a,b,c"));
  // u1 draws no text, but a font that was named is read anyway, and three entries are too few.
  auto shortFont = RunZoba("draw --font " + folder.PathOf("ZOBA.DAT") + " u1");
  EXPECT_EQ(shortFont.exitStatus, 2);
  EXPECT_NE(shortFont.err.find("(error 62)"), std::string::npos) << shortFont.err;
  EXPECT_EQ(RunZoba("draw 'text:0,x,1,a'").exitStatus, 2);
  EXPECT_NE(RunZoba("draw --mode 8 u1").exitStatus, 0);
}

TEST(ZobaDraw, WritesAPng) {
  testing_support::TempDirectory folder;
  auto result = RunZoba("draw --mode 4 -o " + folder.PathOf("out.png") + " 'bm10,10c1r40'");
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  // A PNG begins with the byte 0x89, then these three letters.
  EXPECT_EQ(folder.Read("out.png").substr(1, 3), "PNG");
}

}  // namespace
}  // namespace draw
