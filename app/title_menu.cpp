#include "app/title_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "app/build_settings.h"
#include "app/credits.h"
#include "app/program.h"
#include "draw/draw_commands.h"
#include "draw/draw_text.h"

namespace app {

namespace {

struct PlacedText {
  std::string_view text;
  int xPx;
  int yPx;
  int colour;
};

struct Box {
  int x1Px;
  int y1Px;
  int x2Px;
  int y2Px;
};

// The key numbers stand on the middle one of the three blanks after "press".
constexpr auto kMenuTexts = std::to_array<PlacedText>({
    {"press   to use sixteen color ega", 66, 102, 2},
    {"1", 102, 102, 3},
    {"press   to use four color cga", 76, 109, 2},
    {"2", 112, 109, 3},
    {"report bugs and suggestions to", 100, 142, 2},
    {":", 280, 142, 3},
});

constexpr int kContactXPx = 100;
constexpr int kContactYPx = 149;
constexpr int kCellWidthPx = 6;
constexpr std::string_view kContactSeparators = "_@.";

// The picture's own writing under the credits is cleared before ours goes on.
constexpr auto kWebCreditBoxes = std::to_array<Box>({{26, 183, 146, 189}, {26, 190, 292, 198}});
constexpr auto kCreditBoxes =
    std::to_array<Box>({{137, 52, 196, 57}, {145, 33, 273, 48}, {147, 59, 233, 65}, {147, 73, 236, 80}});
constexpr auto kWebCreditTexts =
    std::to_array<PlacedText>({{kWebSiteCaption, 28, 185, 1}, {WebAddress, 28, 192, 1}});
constexpr auto kCreditTexts = std::to_array<PlacedText>({
    {kAuthorsCredit, 137, 53, 1},
    {kYearAndMakerCredit, 147, 60, 1},
    {"the internet", 147, 74, 1},
    {"v1.0", 230, 33, 1},
});

// One layer of the title word: the same strokes drawn from each x in turn, one pixel
// apart, so that they come out bold; "it" stands one pixel higher than "ed".
struct TitleWordLayer {
  int firstXPx;
  int lastXPx;
  int yPx;
  int colour;
  std::string_view ending;
};

constexpr int kTitleWordScale = 15;
constexpr int kSecondHalfOffsetPx = 42;
// The shadow shows one pixel below and to the right of the word; the word's last
// string returns the command scale to normal for the text that follows.
constexpr auto kTitleWordLayers =
    std::to_array<TitleWordLayer>({{149, 150, 34, 3, ""}, {146, 149, 33, 1, "s4"}});

// The figure beside the menu; the fourth string begins with its eyes, the last fills it.
constexpr auto kFigure = std::to_array<std::string_view>({
    "bm39,120c1br17r11f2d2fd3fdfr2euerd4gl2hl3hl3gl3br3u2huh2uhu2h2l4g6d3f2df2d3gldrfr3ehe5hu3hu2huhuh",
    "bm39,120c1bd23br6e4f5rf2rf3rfrgfd5gdf3re2f2rere3u8e5u5e4f5g4lg3lg2l2d10gdg3l3gl5hl3hueu7h3l2hl2h9ue3r"
    "bm+39,-3rf4dbm-17,+12g2hl2gh2bd4br3r2hbd3l2f",
    "bm39,120c1bd17br8u2h3l2g2dgdf2rfrbu2uruh2blbd2dbd2br51e3u2h3l2g2d2bd1br5ghuehgd2",
    "bm39,120c1br27bd18drubm39,120c1br35bd18drubm39,120c1br26bd14rdrfdhlhbr10bdfe2lugd",
    "bm39,120c1br33bd19fdf3re3rd4g3l3hgl2gl4hlh2u2hurf2rfeue2fr2bm39,120c1br16bd20d3br10bd8r11br4bu10u2h2",
    "bm39,120bf11br5p1,1br15p1,1br5p1,1bm39,120bm+10,+25p1,1br35p1,1"
    "bm39,120c1br14bd31d4fd3rd3f4rfr3dr7ur4ur3e2re2u2eu9h",
});

constexpr std::string_view kEyeStart = "bm39,120c";
constexpr auto kEyeStrokes = std::to_array<std::string_view>({"br27bd18dru", "br35bd18dru"});

void DrawTexts(Program& program, const auto& texts) {
  for (const PlacedText& placed : texts) {
    draw::DrawText(program.screen, program.glyphs, placed.xPx, placed.yPx, placed.text, placed.colour);
  }
}

void ClearBoxes(draw::Screen& screen, const auto& boxes) {
  for (const Box& box : boxes) screen.FillBox(box.x1Px, box.y1Px, box.x2Px, box.y2Px, 0);
}

// The separators of the address are drawn once more so that they stand out.
void DrawContactAddress(Program& program) {
  draw::DrawText(program.screen, program.glyphs, kContactXPx, kContactYPx, ContactEmail, 2);
  for (std::size_t i = 0; i < ContactEmail.size(); ++i) {
    if (kContactSeparators.find(ContactEmail[i]) == std::string_view::npos) continue;
    int xPx = kContactXPx + kCellWidthPx * static_cast<int>(i);
    draw::DrawText(program.screen, program.glyphs, xPx, kContactYPx, ContactEmail.substr(i, 1), 3);
  }
}

std::string TitleWordString(const draw::GlyphTable& glyphs, const TitleWordLayer& layer, int xPx) {
  std::string text = "bm" + std::to_string(xPx) + "," + std::to_string(layer.yPx) + "c" +
                     std::to_string(layer.colour) + "s" + std::to_string(kTitleWordScale);
  text += glyphs.Letter('e') + glyphs.Letter('d');
  text += "bm" + std::to_string(xPx + kSecondHalfOffsetPx) + "," + std::to_string(layer.yPx - 1);
  text += glyphs.Letter('i') + glyphs.Letter('t');
  text += layer.ending;
  return text;
}

void DrawTitleWord(Program& program) {
  for (const TitleWordLayer& layer : kTitleWordLayers) {
    for (int xPx = layer.firstXPx; xPx <= layer.lastXPx; ++xPx) {
      draw::DrawCommands(program.screen, TitleWordString(program.glyphs, layer, xPx));
    }
  }
}

}  // namespace

void DrawTitleMenu(Program& program) {
  DrawTexts(program, kMenuTexts);
  DrawContactAddress(program);
  ClearBoxes(program.screen, kWebCreditBoxes);
  DrawTexts(program, kWebCreditTexts);
  ClearBoxes(program.screen, kCreditBoxes);
  DrawTexts(program, kCreditTexts);
  DrawTitleWord(program);
  for (std::string_view part : kFigure) draw::DrawCommands(program.screen, part);
}

int BlinkEyes(draw::Screen& screen, int eyeColour) {
  draw::DrawCommands(screen,
                     std::string(kEyeStart) + std::to_string(eyeColour) + std::string(kEyeStrokes[0]));
  int nextColour = eyeColour == 2 ? 3 : 2;
  draw::DrawCommands(screen,
                     std::string(kEyeStart) + std::to_string(nextColour) + std::string(kEyeStrokes[1]));
  return nextColour;
}

}  // namespace app
