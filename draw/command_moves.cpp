#include "draw/command_moves.h"

#include <cmath>

namespace draw {

namespace {

// Pixels of the 320x200 modes are 213/256 as wide as they are high.
constexpr double kPixelAspect = 213.0 / 256.0;
constexpr float kRadiansPerDegree = static_cast<float>(3.14159265358979323846 / 180.0);

std::int16_t Wrapped(std::int32_t value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

std::int16_t Scaled(std::int16_t length, std::uint8_t scale) {
  if (scale == 0) return length;
  return static_cast<std::int16_t>(Wrapped(length * scale) / 4);
}

// One rotated axis: the whole pixels to move and the fraction added to the pen
// remainder, whose carry is one pixel more.
struct AxisStep {
  std::int32_t whole;
  std::uint8_t remainder;
};

AxisStep RotatedAxis(long double exact, std::uint8_t penRemainder) {
  auto r = static_cast<std::int32_t>(std::lrint(256.0L * exact));
  std::int32_t whole = r >> 8;
  int sum = penRemainder + (r & 0xFF);
  if (sum > 0xFF) ++whole;
  return {whole, static_cast<std::uint8_t>(sum & 0xFF)};
}

}  // namespace

ShapedMove ShapeMove(const GraphicsState& state, std::int16_t dx, std::int16_t dy) {
  dx = Scaled(dx, state.commandScale);
  dy = Scaled(dy, state.commandScale);
  if (!state.IsRotated()) {
    return {Wrapped(state.penX + dx), Wrapped(state.penY + dy), state.penRemainderX, state.penRemainderY};
  }
  long double c0 = state.c0;
  long double c1 = state.c1;
  long double c2 = state.c2;
  AxisStep x = RotatedAxis(dx * c0 + dy * c2, state.penRemainderX);
  AxisStep y = RotatedAxis(dy * c0 + dx * c1, state.penRemainderY);
  return {Wrapped(state.penX + x.whole), Wrapped(state.penY + y.whole), x.remainder, y.remainder};
}

void SetAngle(GraphicsState& state, int degrees) {
  double radians = static_cast<double>(static_cast<float>(degrees) * kRadiansPerDegree);
  state.c0 = static_cast<float>(std::cos(radians));
  state.c1 = static_cast<float>(-std::sin(radians) * kPixelAspect);
  state.c2 = static_cast<float>(std::sin(radians) / kPixelAspect);
}

}  // namespace draw
