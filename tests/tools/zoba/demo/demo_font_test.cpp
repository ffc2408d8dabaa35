#include "tools/zoba/demo/demo_font.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/font_file.h"
#include "draw/draw_commands.h"
#include "draw/glyph_table.h"
#include "draw/screen.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/demo/demo_folder_fixture.h"
#include "tools/zoba/demo/demo_sources.h"

namespace {

using demo_testing::DemoFolder;
using demo_testing::FolderFiles;

constexpr int kCellX = 100;
constexpr int kCellY = 50;

draw::GlyphTable ReadDemoFont() {
  FolderFiles folder(DemoFolder::Made().Path());
  draw::GlyphTable glyphs;
  data::ReadFontFile(folder.Files(), glyphs.Letters());
  return glyphs;
}

struct DrawnGlyph {
  std::ostringstream console;
  platform::Video video{console};
  draw::Screen screen{video};

  DrawnGlyph(const std::string& glyph, int scale) {
    screen.SetGraphicsMode(platform::ScreenMode::Colour16);
    draw::DrawCommands(screen, "bm" + std::to_string(kCellX) + "," + std::to_string(kCellY) + "c15s" +
                                   std::to_string(scale) + glyph + "s4");
  }
  int PenX() const { return screen.State().penX - kCellX; }
  int PenY() const { return screen.State().penY - kCellY; }
};

TEST(DemoFont, IsTheSourceGlyphsOneALineWithCrLf) {
  std::string file = DemoFolder::Made().Read("ZOBA.DAT");
  std::vector<zoba::FontLetter> letters = zoba::ParseFontSource(zoba::kFontSource);
  std::string expected;
  for (const zoba::FontLetter& letter : letters) expected += letter.glyph + "\r\n";
  EXPECT_EQ(file, expected);

  draw::GlyphTable glyphs = ReadDemoFont();
  for (const zoba::FontLetter& letter : letters) EXPECT_EQ(glyphs.Letter(letter.letter), letter.glyph);
}

// The reader splits items at commas: a glyph that holds one goes between quotes.
TEST(DemoFont, QuotesAGlyphThatHoldsAComma) {
  std::vector<zoba::FontLetter> letters = zoba::ParseFontSource(zoba::kFontSource);
  letters[0].glyph = "bm+1,+2r4br1";
  std::string text = zoba::FontFileText(letters);
  EXPECT_EQ(text.substr(0, 16), "\"bm+1,+2r4br1\"\r\n");

  testing_support::TempDirectory folder;
  folder.Write("ZOBA.DAT", text);
  FolderFiles files(folder.Path());
  draw::GlyphTable glyphs;
  data::ReadFontFile(files.Files(), glyphs.Letters());
  EXPECT_EQ(glyphs.Letter('a'), "bm+1,+2r4br1");
  EXPECT_EQ(glyphs.Letter('z'), letters[25].glyph);
}

// Each glyph draws exactly the picture its source shows, inside columns 0 to 4 and
// rows 0 to 4 of its cell, and leaves the pen on the corner of the next cell.
TEST(DemoFont, GlyphsDrawTheirPicturesInTheirCellsAndEndAtTheNextCell) {
  draw::GlyphTable glyphs = ReadDemoFont();
  for (const zoba::FontLetter& letter : zoba::ParseFontSource(zoba::kFontSource)) {
    SCOPED_TRACE(std::string("letter ") + letter.letter);
    DrawnGlyph drawn(glyphs.Letter(letter.letter), 4);
    for (int y = kCellY - 2; y < kCellY + 8; ++y) {
      for (int x = kCellX - 2; x < kCellX + 8; ++x) {
        int u = x - kCellX;
        int v = y - kCellY;
        bool inCell = u >= 0 && u < zoba::kGlyphPx && v >= 0 && v < zoba::kGlyphPx;
        bool expected = inCell && letter.picture[v][u] == '#';
        EXPECT_EQ(drawn.video.Pixel(x, y) != 0, expected) << "at column " << u << ", row " << v;
      }
    }
    EXPECT_EQ(drawn.PenX(), 6);
    EXPECT_EQ(drawn.PenY(), 0);
  }
}

// The sidebar logo strings its letters at scale 8, the title word "edit" at scale 15:
// each letter must hand the next one the top row, six units on.
TEST(DemoFont, LettersEndOnTheTopRowAtTheLogoAndTitleScales) {
  draw::GlyphTable glyphs = ReadDemoFont();
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    DrawnGlyph drawn(glyphs.Letter(letter), 8);
    EXPECT_EQ(drawn.PenX(), 12) << letter;
    EXPECT_EQ(drawn.PenY(), 0) << letter;
  }
  for (char letter : std::string("edit")) {
    DrawnGlyph drawn(glyphs.Letter(letter), 15);
    EXPECT_EQ(drawn.PenX(), 22) << letter;
    EXPECT_EQ(drawn.PenY(), 0) << letter;
  }
}

}  // namespace
