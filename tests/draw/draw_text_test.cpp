/*
 * Checks the pixels, pen position and drawing colour that DrawText leaves behind, using simple
 * letter glyphs set up by the fixture. Drawn clears the screen, draws one text and returns the lit
 * pixels; the tests compare such sets with each other or with fixed coordinates. Characters stand
 * in cells six pixels wide, which is where offsets such as 12 and 36 come from. The last test
 * queries GlyphTable directly, without a screen.
 */
#include "draw/draw_text.h"

#include "draw/draw_commands.h"
#include "draw/glyph_table.h"
#include "tests/draw/draw_fixture.h"

namespace draw {
namespace {

class DrawTextTest : public DrawTest {
 protected:
  DrawTextTest() {
    // The down stroke is i % 5 long, so a to e all differ while letters five apart, such as a and
    // f, look the same.
    for (int i = 0; i < GlyphTable::kLetterCount; ++i)
      glyphs.SetLetter(i, "r2d" + std::to_string(i % 5) + "bu4br4");
    // Without its own shape, s (index 18, 18 % 5 = 3) would look like d, and the test of the digit
    // 5 could not tell the two apart.
    glyphs.SetLetter('s' - 'a', "r4d2l4d2r4bu4br2");
  }

  Pixels Drawn(int x, int y, std::string_view text, int colour = 2) {
    screen.ClearScreen();
    DrawText(screen, glyphs, x, y, text, colour);
    return LitPixels();
  }

  static Pixels Shifted(const Pixels& pixels, int dx) {
    Pixels moved;
    for (auto [x, y] : pixels) moved.insert({x + dx, y});
    return moved;
  }

  GlyphTable glyphs;
};

TEST_F(DrawTextTest, EmptyTextOnlySetsTheColour) {
  screen.PlotPoint(7, 8, 1);
  DrawText(screen, glyphs, 50, 50, "", 4);
  EXPECT_EQ(LitPixels(), (Pixels{{7, 8}}));
  EXPECT_EQ(Pen(), std::make_pair(7, 8));
  EXPECT_EQ(screen.State().drawingColour, 4);
}

TEST_F(DrawTextTest, CapitalsLookLikeSmallLetters) {
  EXPECT_EQ(Drawn(10, 10, "Zoba EDIT 1.0"), Drawn(10, 10, "zoba edit 1.0"));
}

TEST_F(DrawTextTest, TheDigitFiveIsTheLetterS) { EXPECT_EQ(Drawn(3, 3, "5"), Drawn(3, 3, "s")); }

// The second a lands two cells of six pixels to the right, hence the shift by 12, and nothing is
// lit between the two.
TEST_F(DrawTextTest, ACharacterWithoutGlyphKeepsItsCell) {
  Pixels first = Drawn(20, 30, "a");
  Pixels both = first;
  for (auto pixel : Shifted(first, 12)) both.insert(pixel);
  // The last literal is split because the compiler would otherwise read the final a as a further
  // hex digit of the escape.
  for (const char* text : {"a!a", "a,a", "a-a", "a'a", "a a",
                           "a\x80"
                           "a"})
    EXPECT_EQ(Drawn(20, 30, text), both) << text;
}

TEST_F(DrawTextTest, PointsOfDotColonAndQuestionMark) {
  Pixels letterAndDot = Drawn(60, 40, "x");
  // The dot is the second character: its cell starts at x 66, and its point lies 2 right and 4
  // down from that corner.
  letterAndDot.insert({68, 44});
  EXPECT_EQ(Drawn(60, 40, "x."), letterAndDot);
  EXPECT_EQ(Drawn(60, 40, "."), (Pixels{{62, 44}}));
  EXPECT_EQ(Drawn(60, 40, ":"), (Pixels{{62, 41}, {62, 43}}));
  EXPECT_EQ(Drawn(60, 40, "?"),
            (Pixels{{60, 40}, {61, 40}, {62, 40}, {63, 41}, {62, 42}, {61, 42}, {61, 44}}));
}

TEST_F(DrawTextTest, GlyphsAndPointsComeOutInTheReducedColour) {
  UseColour4();
  DrawText(screen, glyphs, 0, 0, "1.", 9);
  EXPECT_EQ(LitPixels(), (Pixels{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {8, 4}}));
  // Colour 9 becomes 3, the highest colour of this mode, and not 1, which its two low bits would
  // give.
  for (auto [x, y] : LitPixels()) EXPECT_EQ(video.Pixel(x, y), 3);
  EXPECT_EQ(screen.State().drawingColour, 3);
}

TEST_F(DrawTextTest, EachGlyphStartsFromItsCellCornerWhateverThePenDid) {
  glyphs.SetLetter(0, "bm+50,50");
  Pixels twoLetters = Drawn(0, 0, "ab");
  glyphs.SetLetter(0, "");
  EXPECT_EQ(twoLetters, Drawn(0, 0, "ab"));
  // b starts at (6, 0); r2 and d1 lead to (8, 1), then bu4 and br4 to (12, -3), so the pen may end
  // off the screen.
  EXPECT_EQ(Pen(), std::make_pair(12, -3)) << "where the glyph of b left it";
}

TEST_F(DrawTextTest, ABlankMovesThePenToItsCell) {
  DrawText(screen, glyphs, 30, 40, "a ", 1);
  EXPECT_EQ(Pen(), std::make_pair(36, 40));
}

// SetLetter accepts the bad commands; the error appears only once a text reaches the letter c.
TEST_F(DrawTextTest, AFaultyLetterFailsWhenDrawn) {
  glyphs.SetLetter(2, "r2,");
  EXPECT_EQ(ErrorNumberOf([&] { DrawText(screen, glyphs, 0, 0, "ab", 1); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { DrawText(screen, glyphs, 0, 0, "abc", 1); }), 5);
}

TEST_F(DrawTextTest, NeedsAGraphicsScreen) {
  screen.SetGraphicsMode(platform::ScreenMode::Text);
  EXPECT_EQ(ErrorNumberOf([&] { DrawText(screen, glyphs, 0, 0, "", 1); }), 5);
}

TEST(GlyphTableTest, BuiltInGlyphsAndLetters) {
  GlyphTable glyphs;
  glyphs.SetLetter(18, "s-glyph");
  EXPECT_EQ(glyphs.Glyph('0'), "nr4d4r4u4g3br5bu3");
  EXPECT_EQ(glyphs.Glyph('@'), "bder2fd2gl3uerdbr4bu3");
  EXPECT_EQ(glyphs.Glyph('5'), "s-glyph");
  EXPECT_EQ(glyphs.Glyph('s'), "s-glyph");
  EXPECT_EQ(glyphs.Glyph('a'), "");
  // A capital has no entry here, so its lookup as a small letter happens on the way from DrawText
  // to the table.
  for (char ch : {'.', ':', '?', ' ', '!', 'A', '-'}) EXPECT_FALSE(glyphs.Glyph(ch).has_value()) << ch;
}

}  // namespace
}  // namespace draw
