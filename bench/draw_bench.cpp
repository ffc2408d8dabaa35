// The cost of the drawing the editor and the title screen do most.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "draw/draw_commands.h"
#include "draw/draw_text.h"
#include "draw/glyph_table.h"
#include "draw/image_block.h"
#include "draw/screen.h"
#include "platform/video.h"

namespace {

// Times text, image blocks, boxes, lines and fills with Google Benchmark. Each benchmark builds
// its own Drawing, and where needed its glyph table or block, before the timed loop, so set-up
// stays out of the figures. The screen is not cleared between passes: each draws over what the
// last one left. The title-line benchmarks share one text and position, so the difference between
// their figures shows what the text renderer and the separate calls add.
constexpr std::string_view kTitleLine = "press any key for illegality";
constexpr int kTitleLineX = 78;
constexpr int kTitleLineY = 105;

// The letters of our own vector font, from the lines "letter glyph" of its source.
draw::GlyphTable OurFont() {
  // A source that cannot be opened yields no lines: no letter is set and no error is raised.
  draw::GlyphTable glyphs;
  std::ifstream source(ZZ_VECTOR_FONT);
  for (std::string line; std::getline(source, line);) {
    // "a r4d4" sets letter 0 to "r4d4"; a letter with nothing after its space is skipped.
    if (line.size() > 2 && line[0] >= 'a' && line[0] <= 'z' && line[1] == ' ')
      glyphs.SetLetter(line[0] - 'a', line.substr(2));
  }
  return glyphs;
}

class Drawing {
 public:
  explicit Drawing(platform::ScreenMode mode = platform::ScreenMode::Colour16) {
    screen.SetGraphicsMode(mode);
  }
  // The order of these members matters: video is built on console and screen on video, so each
  // must be declared after the one it uses.
  std::ostringstream console;
  platform::Video video{console};
  draw::Screen screen{video};
};

void DrawTextTitleLine(benchmark::State& state) {
  Drawing drawing;
  draw::GlyphTable glyphs = OurFont();
  for (auto _ : state) draw::DrawText(drawing.screen, glyphs, kTitleLineX, kTitleLineY, kTitleLine, 1);
}
BENCHMARK(DrawTextTitleLine);

// As the title screen's marquee draws it: one call a character, each in its own colour.
void DrawTextTitleLinePerCharacter(benchmark::State& state) {
  Drawing drawing;
  draw::GlyphTable glyphs = OurFont();
  for (auto _ : state) {
    for (std::size_t p = 0; p < kTitleLine.size(); ++p) {
      // Cells are 6 pixels apart: the 28 characters start at x = 78, 84 and so on up to 240.
      int x = kTitleLineX + 6 * static_cast<int>(p);
      draw::DrawText(drawing.screen, glyphs, x, kTitleLineY, kTitleLine.substr(p, 1),
                     static_cast<int>(p % 3) + 1);
    }
  }
}
BENCHMARK(DrawTextTitleLinePerCharacter);

// The drawing alone: the same glyph strings from their cells, with no text renderer around them.
void GlyphStringsDirect(benchmark::State& state) {
  Drawing drawing;
  draw::GlyphTable glyphs = OurFont();
  std::vector<std::string_view> strings;
  // A character without a glyph still gets an empty entry, so that index p stays its cell number.
  for (char ch : kTitleLine) strings.push_back(glyphs.Glyph(ch).value_or(""));
  for (auto _ : state) {
    for (std::size_t p = 0; p < strings.size(); ++p) {
      // The pen is set for every string, so no cell depends on where the previous string left it.
      drawing.screen.State().SetPen(static_cast<std::int16_t>(kTitleLineX + 6 * p), kTitleLineY);
      draw::DrawCommands(drawing.screen, strings[p]);
    }
  }
}
BENCHMARK(GlyphStringsDirect);

platform::ScreenMode ModeOf(std::int64_t colours) {
  return colours == 4 ? platform::ScreenMode::Colour4 : platform::ScreenMode::Colour16;
}

void PutImage16x16(benchmark::State& state) {
  Drawing drawing(ModeOf(state.range(0)));
  auto action = static_cast<draw::PutAction>(state.range(1));
  // The diagonal gives the captured block some pixels that are not background.
  drawing.screen.DrawLine(0, 0, 15, 15, 3);
  std::vector<std::int16_t> block(draw::ImageBlockWords(drawing.video.Mode(), 16, 16));
  draw::GetImage(drawing.screen, 0, 0, 15, 15, block, 0);
  // 101 is a multiple of neither 4 nor 8, so the block starts off those pixel boundaries.
  for (auto _ : state) draw::PutImage(drawing.screen, 101, 50, block, 0, action);
}
BENCHMARK(PutImage16x16)->ArgsProduct({{16, 4}, {0, 1, 2, 3, 4}})->ArgNames({"colours", "action"});

void GetImage16x16(benchmark::State& state) {
  Drawing drawing(ModeOf(state.range(0)));
  std::vector<std::int16_t> block(draw::ImageBlockWords(drawing.video.Mode(), 16, 16));
  for (auto _ : state) {
    draw::GetImage(drawing.screen, 1, 0, 16, 15, block, 0);
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(GetImage16x16)->Arg(16)->Arg(4)->ArgName("colours");

void FillBoxFullScreen(benchmark::State& state) {
  Drawing drawing;
  for (auto _ : state) drawing.screen.FillBox(0, 0, 319, 199, 5);
}
BENCHMARK(FillBoxFullScreen);

void DrawLineAcrossTheScreen(benchmark::State& state) {
  Drawing drawing;
  for (auto _ : state) drawing.screen.DrawLine(0, 0, 319, 199, 7);
}
BENCHMARK(DrawLineAcrossTheScreen);

// A fill of the whole cleared screen, alternating colours so that every pass paints.
void FillCommandFullScreen(benchmark::State& state) {
  Drawing drawing;
  int colour = 1;
  for (auto _ : state) {
    // Nothing here draws in the border colour 15, so the fill from the middle is stopped only by
    // the screen's edges.
    draw::DrawCommands(drawing.screen, colour == 1 ? "bm160,100p1,15" : "bm160,100p2,15");
    colour = 3 - colour;
  }
}
BENCHMARK(FillCommandFullScreen);

}  // namespace

BENCHMARK_MAIN();
