/*
 * Holds the mouse state between arriving input and the program's calls. MoveTo and SetButton
 * record the input. Call picks the function by ax and answers in the same registers.
 */
#include "platform/mouse_driver.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kButtonCount = 3;
}

void MouseDriver::Call(MouseRegs& regs) {
  if (!installed_) {
    // Without a driver the interrupt vector points at an IRET: the registers come
    // back as they went in, so a reset leaves ax 0.
    return;
  }
  switch (regs.ax) {
    case mouse_function::kReset:
      Reset(regs);
      break;
    case mouse_function::kShowCursor:
      // Extra shows are not saved up, but hides are: two hides from 0 need two shows.
      if (cursorCounter_ < 0) ++cursorCounter_;
      break;
    case mouse_function::kHideCursor:
      --cursorCounter_;
      break;
    case mouse_function::kReadState:
      regs.bx = ReadButtons();
      regs.cx = static_cast<std::int16_t>(driverX_);
      regs.dx = static_cast<std::int16_t>(driverY_);
      break;
    default:
      break;
  }
}

void MouseDriver::Reset(MouseRegs& regs) {
  cursorCounter_ = -1;
  driverX_ = kDriverWidth / 2;
  driverY_ = 100;
  buttonsPressed_ = 0;
  regs.ax = -1;
  regs.bx = kButtonCount;
}

std::int16_t MouseDriver::ReadButtons() {
  // A press and release between two reads leaves buttonsDown_ clear but buttonsPressed_ set, so
  // the click is reported once and then gone.
  std::uint8_t state = buttonsDown_ | buttonsPressed_;
  buttonsPressed_ = 0;
  return state;
}

void MouseDriver::MoveTo(int xPx, int yPx) {
  // Clamped before doubling, so x stays even and within 0 to 638: 400 becomes 319, then 638.
  driverX_ = std::clamp(xPx, 0, kDriverWidth / 2 - 1) * 2;
  driverY_ = std::clamp(yPx, 0, 199);
}

void MouseDriver::SetButton(MouseButton button, bool down) {
  auto bit = static_cast<std::uint8_t>(button);
  if (down) {
    buttonsDown_ |= bit;
    buttonsPressed_ |= bit;
  } else {
    buttonsDown_ &= static_cast<std::uint8_t>(~bit);
  }
}

}  // namespace platform
