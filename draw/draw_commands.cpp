/*
 * Carries out a drawing-command string on the screen, one command at a time. Each letter is sent
 * to its handler, which reads its own numbers from the shared reader; the moves all end in Finish,
 * which draws the line and sets the pen. Pen, colour, scale and rotation live in the screen's
 * state and outlast the string, while the prefixes b and n last only until the next move. An error
 * stops the string midway, and what earlier commands drew or set remains.
 */
#include "draw/draw_commands.h"

#include <array>

#include "draw/command_moves.h"
#include "draw/command_reader.h"
#include "draw/flood_fill.h"
#include "draw/line_rule.h"
#include "platform/run_time_error.h"

namespace draw {

namespace {

struct Direction {
  char letter;
  std::int8_t dx;
  std::int8_t dy;
};

constexpr auto kDirections = std::to_array<Direction>({
    {'u', 0, -1},
    {'d', 0, 1},
    {'l', -1, 0},
    {'r', 1, 0},
    {'e', 1, -1},
    {'f', 1, 1},
    {'g', -1, 1},
    {'h', -1, -1},
});

constexpr int kFullTurnDegrees = 360;
constexpr int kQuarterTurnDegrees = 90;
constexpr int kHighestQuarterTurns = 3;
constexpr int kHighestScale = 255;

[[noreturn]] void Illegal() { platform::Raise(platform::ErrorCode::IllegalFunctionCall); }

// The product is cut to 16 bits, so -32768 times -1 stays -32768.
std::int16_t Times(std::int16_t count, std::int8_t unit) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(count * unit));
}

class Interpreter {
 public:
  Interpreter(Screen& screen, std::string_view text) : screen_(screen), reader_(text) {}

  void Run() {
    screen_.RequireGraphics();
    while (!reader_.AtEnd()) Carry(reader_.Next());
  }

 private:
  GraphicsState& State() { return screen_.State(); }

  // The direction letters are tried first; none of them is also a case of the switch. The prefixes
  // b and n only set a flag, so other commands may stand between them and their move: "bc3r5" sets
  // the colour and then moves without drawing.
  void Carry(char command) {
    for (const Direction& direction : kDirections) {
      if (direction.letter == command) return Step(direction);
    }
    switch (command) {
      case 'm':
        return MoveCommand();
      case 'b':
        blank_ = true;
        return;
      case 'n':
        noUpdate_ = true;
        return;
      case 'c':
        return screen_.SetDrawingColour(reader_.ReadRequiredNumber());
      case 's':
        return ScaleCommand();
      case 'a':
        return AngleCommand();
      case 't':
        return TurnAngleCommand();
      case 'p':
        return PaintCommand();
      default:
        Illegal();
    }
  }

  void Step(const Direction& direction) {
    std::int16_t count = reader_.ReadCount();
    ShapedMove move = ShapeMove(State(), Times(count, direction.dx), Times(count, direction.dy));
    Finish({move.x, move.y}, move.remainderX, move.remainderY);
  }

  // A sign right after M makes the move relative, whatever the sign of y.
  void MoveCommand() {
    if (reader_.AtEnd()) Illegal();
    // Must be asked before ReadNumber uses up the sign.
    bool relative = reader_.NextIsSign();
    std::int16_t x = reader_.ReadNumber().value_or(std::int16_t{0});
    reader_.ExpectComma();
    std::int16_t y = reader_.ReadNumber().value_or(std::int16_t{0});
    // An absolute target takes neither scale nor rotation, and it sets the pen remainder back to
    // half a pixel.
    if (!relative) return Finish({x, y}, GraphicsState::kHalfPixel, GraphicsState::kHalfPixel);
    ShapedMove move = ShapeMove(State(), x, y);
    Finish({move.x, move.y}, move.remainderX, move.remainderY);
  }

  // Both flags are cleared here whatever was done, so a prefix affects one move only.
  void Finish(Point target, std::uint8_t remainderX, std::uint8_t remainderY) {
    if (!blank_) {
      LineStyle solid(kSolidLine);
      DrawStyledLine(screen_.Display(), screen_.ClipBox(), {State().penX, State().penY}, target,
                     State().drawingColour, solid);
    }
    // After n the pen and its remainder stay where the line began, so the next move starts from
    // the same point.
    if (!noUpdate_) {
      State().penX = static_cast<std::int16_t>(target.x);
      State().penY = static_cast<std::int16_t>(target.y);
      State().penRemainderX = remainderX;
      State().penRemainderY = remainderY;
    }
    blank_ = false;
    noUpdate_ = false;
  }

  void ScaleCommand() {
    std::int16_t scale = reader_.ReadRequiredNumber();
    if (scale < 1 || scale > kHighestScale) Illegal();
    State().commandScale = static_cast<std::uint8_t>(scale);
  }

  void AngleCommand() {
    // Only the low byte counts: 257 is taken as 1, while -1 becomes 255 and is refused.
    int quarterTurns = reader_.ReadRequiredNumber() & 0xFF;
    if (quarterTurns > kHighestQuarterTurns) Illegal();
    SetAngle(State(), kQuarterTurnDegrees * quarterTurns);
  }

  void TurnAngleCommand() {
    if (reader_.Peek() != 'a') Illegal();
    reader_.Next();
    int degrees = reader_.ReadNumber().value_or(std::int16_t{0});
    // One turn is added at most: -90 becomes 270 and -360 becomes 0, but -361 is still negative
    // and is refused.
    if (degrees < 0) degrees += kFullTurnDegrees;
    if (degrees < 0 || degrees > kFullTurnDegrees) Illegal();
    SetAngle(State(), degrees);
  }

  void PaintCommand() {
    std::int16_t fill = reader_.ReadNumber().value_or(std::int16_t{0});
    reader_.ExpectComma();
    std::int16_t border = reader_.ReadNumber().value_or(std::int16_t{0});
    // The fill stays the drawing colour for later commands, even when nothing gets painted below.
    screen_.SetDrawingColour(fill);
    platform::Video& video = screen_.Display();
    // Reduced by the display first, so that it can be compared with the pixels read back.
    std::uint8_t borderColour = video.ReduceColour(border);
    Point pen{State().penX, State().penY};
    // Nothing is filled when the pen is outside the clip box or already stands on the border
    // colour.
    if (screen_.ClipBox().Contains(pen) && video.Pixel(pen.x, pen.y) != borderColour) {
      FloodFill(video, screen_.ClipBox(), pen, State().drawingColour, borderColour);
    }
  }

  Screen& screen_;
  CommandReader reader_;
  // Both live only within one string and are cleared after every move.
  bool blank_ = false;
  bool noUpdate_ = false;
};

}  // namespace

void DrawCommands(Screen& screen, std::string_view text) { Interpreter(screen, text).Run(); }

}  // namespace draw
