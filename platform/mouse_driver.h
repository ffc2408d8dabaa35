#pragma once

#include <cstdint>

#include "platform/host.h"

namespace platform {

// The eight words passed to and returned by the mouse driver, in this order.
struct MouseRegs {
  std::int16_t ax = 0;
  std::int16_t bx = 0;
  std::int16_t cx = 0;
  std::int16_t dx = 0;
  std::int16_t bp = 0;
  std::int16_t si = 0;
  std::int16_t di = 0;
  std::int16_t flags = 0;
  bool operator==(const MouseRegs&) const = default;
};

// The functions of the mouse driver the program calls, passed in ax.
namespace mouse_function {
inline constexpr int kReset = 0;  // ax comes back 0 without a driver
inline constexpr int kShowCursor = 1;
inline constexpr int kHideCursor = 2;
inline constexpr int kReadState = 3;  // bx the buttons, cx and dx the pointer
}  // namespace mouse_function

// The mouse driver behind interrupt 0x33, the functions above.
class MouseDriver {
 public:
  static constexpr int kDriverWidth = 640;  // the driver's x range in the 320-pixel modes

  explicit MouseDriver(bool installed) : installed_(installed) {}

  void Call(MouseRegs& regs);

  void MoveTo(int xPx, int yPx);
  void SetButton(MouseButton button, bool down);

  bool CursorShown() const { return installed_ && cursorCounter_ == 0; }
  int PointerXPx() const { return driverX_ / 2; }
  int PointerYPx() const { return driverY_; }
  bool operator==(const MouseDriver&) const = default;

 private:
  void Reset(MouseRegs& regs);
  std::int16_t ReadButtons();

  bool installed_;
  // 0 shows the cursor; every hide counts down, every show up to 0 at most.
  int cursorCounter_ = -1;
  int driverX_ = kDriverWidth / 2;
  int driverY_ = 100;
  std::uint8_t buttonsDown_ = 0;
  // Presses since the last read, so a click shorter than one pass is still seen.
  std::uint8_t buttonsPressed_ = 0;
};

}  // namespace platform
