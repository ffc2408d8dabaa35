#include "app/title_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/program.h"
#include "app/title_menu.h"
#include "data/game_file_names.h"
#include "draw/draw_text.h"
#include "draw/memory_image.h"

namespace app {

namespace {

constexpr std::string_view kMarqueeText = "press any key for illegality";
constexpr int kMarqueeXPx = 72;
constexpr int kMarqueeYPx = 105;
constexpr int kCellWidthPx = 6;
constexpr std::string_view kEscape = "\x1b";

// An animation steps when more than its interval has passed since its last step, on
// the clock of seconds since midnight; at midnight it waits until the clock has passed
// the stored time again.
class AnimationClock {
 public:
  AnimationClock(platform::Pc& pc, float intervalSeconds)
      : pc_(pc), intervalSeconds_(intervalSeconds), lastStepSeconds_(pc.SecondsSinceMidnight()) {}

  bool StepDue() {
    std::optional<float> now = pc_.SecondsSinceMidnightOnceDue(
        [this](float seconds) { return !(seconds - lastStepSeconds_ <= intervalSeconds_); });
    if (!now) return false;
    lastStepSeconds_ = *now;
    return true;
  }

 private:
  platform::Pc& pc_;
  float intervalSeconds_;
  float lastStepSeconds_;
};

constexpr float kMarqueeStepSeconds = 0.2F;
constexpr float kEyeStepSeconds = 0.0625F;

// The window's close button counts as the user's wish to quit, here as on the menu.
bool TakeCloseRequest(platform::Pc& pc) {
  if (!pc.CloseRequested()) return false;
  pc.TakeCloseRequest();
  return true;
}

void ShowTitlePicture(Program& program) {
  program.screen.SetGraphicsMode(platform::ScreenMode::Colour4);
  program.screen.SelectPalette(0);
  draw::LoadMemoryImage(program.pc.UseDisk(), data::kTitlePictureFileName, program.pc.Display());
  program.screen.DrawBox(63, 97, 259, 118, 1);
}

// Every character is a call of its own, in the colour of its place in its group of three.
void DrawMarquee(Program& program, const std::array<int, 3>& colours) {
  for (std::size_t i = 0; i < kMarqueeText.size(); ++i) {
    int xPx = kMarqueeXPx + kCellWidthPx * static_cast<int>(i + 1);
    draw::DrawText(program.screen, program.glyphs, xPx, kMarqueeYPx, kMarqueeText.substr(i, 1),
                   colours[i % 3]);
  }
}

// Runs the line until a key, which is used up; false when a quit was asked instead.
bool RunMarquee(Program& program) {
  std::array<int, 3> colours{1, 2, 3};
  std::optional<std::array<int, 3>> shown;
  AnimationClock clock(program.pc, kMarqueeStepSeconds);
  for (;;) {
    // The line drawn again in the colours it already shows changes no pixel and leaves
    // the same pen and colour, so only a step needs the drawing; idle, the line would
    // otherwise be drawn twice a refresh.
    if (shown != colours) DrawMarquee(program, colours);
    shown = colours;
    // Each character takes its right-hand neighbour's colour: the pattern runs left.
    if (clock.StepDue()) std::rotate(colours.begin(), colours.begin() + 1, colours.end());
    bool keyRead = !program.pc.PollKey().empty();
    if (TakeCloseRequest(program.pc)) return false;
    if (keyRead) return true;
  }
}

std::optional<editor::DisplayChoice> RunMenu(Program& program) {
  int eyeColour = 2;
  AnimationClock clock(program.pc, kEyeStepSeconds);
  for (;;) {
    if (clock.StepDue()) eyeColour = BlinkEyes(program.screen, eyeColour);
    std::string key = program.pc.PollKey();
    if (TakeCloseRequest(program.pc) || key == kEscape) return std::nullopt;
    if (key == "1") {
      program.screen.SetGraphicsMode(platform::ScreenMode::Colour16);
      return editor::DisplayChoice::Colour16;
    }
    if (key == "2") return editor::DisplayChoice::Colour4;
  }
}

}  // namespace

std::optional<editor::DisplayChoice> RunTitleScreen(Program& program) {
  ShowTitlePicture(program);
  if (!RunMarquee(program)) return std::nullopt;
  program.screen.FillBox(64, 98, 258, 117, 0);
  DrawTitleMenu(program);
  return RunMenu(program);
}

}  // namespace app
