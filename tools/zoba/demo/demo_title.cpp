/*
 * Draws a title source line by line on an in-memory 4-colour screen and returns the whole display
 * memory as a memory-image file. The first word of a line picks the shape, and the helper for that
 * shape takes its operands off the same TitleLine, so the order of the reads is the syntax of the
 * line. All lines share one screen, so a later shape covers an earlier one.
 */
#include "tools/zoba/demo/demo_title.h"

#include <algorithm>
#include <sstream>

#include "draw/draw_commands.h"
#include "draw/memory_image.h"
#include "draw/screen.h"
#include "platform/run_time_error.h"
#include "tools/zoba/demo/demo_source_lines.h"

namespace zoba {

namespace {

constexpr const char* kSourceName = "title source";

struct Box {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

// A title line taken apart word by word; a word that is missing or no number fails
// with the line.
class TitleLine {
 public:
  // Keeps references to the source and the line, so both must outlive this object. The shape is
  // taken here, which leaves the stream at the first operand.
  TitleLine(const SourceLines& lines, const SourceLine& line)
      : lines_(lines), line_(line), words_(line.text) {
    words_ >> shape_;
  }

  const std::string& Shape() const { return shape_; }
  int Number() {
    int value = 0;
    if (!(words_ >> value)) lines_.Fail(line_, "a number is missing in \"" + shape_ + "\"");
    return value;
  }
  // A braced list is evaluated from left to right, so the four reads land in x1, y1, x2, y2; as
  // plain function arguments their order would be open.
  Box ReadBox() { return {Number(), Number(), Number(), Number()}; }
  // The rest of the line after one blank.
  std::string Rest() {
    std::string rest;
    // A line with nothing left gives an empty string.
    std::getline(words_ >> std::ws, rest);
    return rest;
  }
  [[noreturn]] void Fail(const std::string& problem) const { lines_.Fail(line_, problem); }

 private:
  const SourceLines& lines_;
  const SourceLine& line_;
  std::istringstream words_;
  std::string shape_;
};

// Builds one command string for the whole text: "10 20 3 8 AB" begins with "bm10,20c3s8", followed
// by the glyphs of a and b.
void DrawScaledText(draw::Screen& screen, const draw::GlyphTable& glyphs, TitleLine& line) {
  int x = line.Number();
  int y = line.Number();
  int colour = line.Number();
  int scale = line.Number();
  std::string commands = "bm" + std::to_string(x) + "," + std::to_string(y) + "c" + std::to_string(colour) +
                         "s" + std::to_string(scale);
  for (char ch : line.Rest()) {
    // Capitals are looked up as small letters. Other characters stay as they are, and one without
    // a glyph leaves a blank cell.
    ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    // A blank moves on by one cell, as a letter's own closing move does.
    commands += ch == ' ' ? std::string("br6") : std::string(glyphs.Glyph(ch).value_or("br6"));
  }
  // The closing s4 sets the scale back to 4, so the text's own scale is not the last one set.
  draw::DrawCommands(screen, commands + "s4");
}

void CoverWithTile(draw::Screen& screen, const std::vector<TileArt>& tiles, TitleLine& line) {
  Box box = line.ReadBox();
  int slot = line.Number();
  auto tile = std::find_if(tiles.begin(), tiles.end(), [slot](const TileArt& t) { return t.slot == slot; });
  if (tile == tiles.end()) line.Fail("no tile art in slot " + std::to_string(slot));
  for (int y = box.y1; y <= box.y2; ++y) {
    for (int x = box.x1; x <= box.x2; ++x) {
      // Offsets count from the box's corner, so the pattern starts there: in a box from x 5, x 21
      // shows tile column 0 again.
      screen.PlotPoint(x, y, tile->pixels[(y - box.y1) % kTilePx][(x - box.x1) % kTilePx]);
    }
  }
}

void DrawShape(draw::Screen& screen, const draw::GlyphTable& glyphs, const std::vector<TileArt>& tiles,
               TitleLine& line) {
  const std::string& shape = line.Shape();
  if (shape == "fill" || shape == "frame" || shape == "line") {
    Box box = line.ReadBox();
    int colour = line.Number();
    if (shape == "fill") screen.FillBox(box.x1, box.y1, box.x2, box.y2, colour);
    if (shape == "frame") screen.DrawBox(box.x1, box.y1, box.x2, box.y2, colour);
    if (shape == "line") screen.DrawLine(box.x1, box.y1, box.x2, box.y2, colour);
  } else if (shape == "draw") {
    draw::DrawCommands(screen, line.Rest());
  } else if (shape == "text") {
    DrawScaledText(screen, glyphs, line);
  } else if (shape == "tiles") {
    CoverWithTile(screen, tiles, line);
  } else {
    line.Fail("no shape \"" + shape + "\"");
  }
}

std::vector<std::uint8_t> DisplayMemory(const platform::Video& video) {
  std::vector<std::uint8_t> bytes(platform::Video::kDisplayMemoryBytes);
  for (std::uint32_t offset = 0; offset < bytes.size(); ++offset)
    bytes[offset] = video.ReadDisplayMemory(offset);
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> BuildTitlePicture(std::string_view source, const draw::GlyphTable& glyphs,
                                            const std::vector<TileArt>& tiles) {
  std::ostringstream console;
  platform::Video video(console);
  draw::Screen screen(video);
  screen.SetGraphicsMode(platform::ScreenMode::Colour4);
  screen.SelectPalette(0);
  SourceLines lines(kSourceName, source);
  while (!lines.AtEnd()) {
    const SourceLine& sourceLine = lines.Next();
    TitleLine line(lines, sourceLine);
    try {
      DrawShape(screen, glyphs, tiles, line);
    } catch (const platform::RunTimeError& error) {
      line.Fail(error.what());
    }
  }
  return draw::EncodeMemoryImage(platform::Video::kDisplaySegment, 0, DisplayMemory(video));
}

}  // namespace zoba
