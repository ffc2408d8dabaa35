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
};

// The mouse driver behind interrupt 0x33, functions 0 to 3.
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
