/*
 * Reads the font source into a list of letters and turns that list into the font file's text or
 * into a glyph table for drawing. The letters are taken strictly in order, so a missing or swapped
 * one fails at its heading. Only the way to the file checks for characters that the file cannot
 * hold.
 */
#include "tools/zoba/demo/demo_font.h"

#include "tools/zoba/demo/demo_source_lines.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

constexpr const char* kSourceName = "font source";

// Three characters at least means that the glyph is never empty, which FontItem needs for front()
// and back(). The glyph runs to the end of the line, blanks included: "b  x " gives " x ".
FontLetter ReadLetter(SourceLines& lines, char expected) {
  const SourceLine& heading = lines.Next();
  if (heading.text.size() < 3 || heading.text[0] != expected || heading.text[1] != ' ') {
    lines.Fail(heading, std::string("expected the letter ") + expected + ", a blank and its glyph");
  }
  FontLetter letter{expected, heading.text.substr(2), {}};
  // The rows must be indented in the source: SourceLines drops a line with "#" in its first
  // column, so "#...#" at the margin would vanish as a comment.
  for (std::string& row : letter.picture) {
    SourceLine line = lines.NextIndented("a picture row");
    if (line.text.size() != kGlyphPx || line.text.find_first_not_of("#.") != std::string::npos) {
      lines.Fail(line, "a picture row is five of \"#\" and \".\"");
    }
    row = line.text;
  }
  return letter;
}

// The font reader splits items at commas and line ends and trims blanks at their ends;
// quotes keep such a glyph whole. A glyph cannot hold a quote or a line end at all.
std::string FontItem(const FontLetter& letter) {
  const std::string& glyph = letter.glyph;
  if (glyph.find_first_of("\"\r\n") != std::string::npos) {
    throw ToolError(std::string("font source: the glyph of ") + letter.letter +
                    " holds a quote or a line end");
  }
  // A blank inside needs no quotes: "a b" stays bare, while "a,b" and " a" are quoted.
  bool needsQuotes = glyph.find(',') != std::string::npos || glyph.front() == ' ' || glyph.back() == ' ';
  return needsQuotes ? "\"" + glyph + "\"" : glyph;
}

}  // namespace

std::vector<FontLetter> ParseFontSource(std::string_view text) {
  SourceLines lines(kSourceName, text);
  std::vector<FontLetter> letters;
  for (char letter = 'a'; letter <= 'z'; ++letter) letters.push_back(ReadLetter(lines, letter));
  if (!lines.AtEnd()) lines.Fail(lines.Peek(), "more than the 26 letters");
  return letters;
}

std::string FontFileText(const std::vector<FontLetter>& letters) {
  std::string text;
  for (const FontLetter& letter : letters) text += FontItem(letter) + "\r\n";
  return text;
}

// The table counts letters from 0, so 'a' goes to 0 and 'z' to 25.
draw::GlyphTable GlyphsOfFont(const std::vector<FontLetter>& letters) {
  draw::GlyphTable glyphs;
  for (const FontLetter& letter : letters) glyphs.SetLetter(letter.letter - 'a', letter.glyph);
  return glyphs;
}

}  // namespace zoba
