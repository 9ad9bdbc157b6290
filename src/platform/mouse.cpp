/*
 * Keeps the pointer position and button state fed in through Move and Button, and answers INT 33h
 * calls from them. Int33h passes the registers to the current machine's driver.
 */
#include "platform/mouse.h"

namespace platform {

void MouseDriver::Move(int x, int y) {
  x_ = x;
  y_ = y;
}

void MouseDriver::Button(int button, bool down) {
  if (button < 0 || button >= kButtons) return;
  const uint16_t bit = uint16_t(1u << button);
  // Only a change from up to down counts, so a repeated down report leaves count and place alone.
  if (down && !(buttons_ & bit)) {
    ++presses_[button];
    pressX_[button] = x_;
    pressY_[button] = y_;
  }
  buttons_ = down ? uint16_t(buttons_ | bit) : uint16_t(buttons_ & ~bit);
}

void MouseDriver::Interrupt(Registers& regs) {
  switch (regs.ax) {
    case 0x0000:
      regs.ax = 0xFFFF;
      regs.bx = kButtons;
      // Position and held buttons survive a reset.
      for (uint16_t& count : presses_) count = 0;
      break;
    case 0x0003:
      regs.bx = buttons_;
      regs.cx = uint16_t(x_);
      regs.dx = uint16_t(y_);
      break;
    case 0x0005: {
      // An out-of-range button number is answered as button 0.
      const int button = regs.bx < kButtons ? regs.bx : 0;
      regs.ax = buttons_;
      regs.bx = presses_[button];
      regs.cx = uint16_t(pressX_[button]);
      regs.dx = uint16_t(pressY_[button]);
      presses_[button] = 0;
      break;
    }
    default:
      break;
  }
}

void Int33h(Registers& regs) { Machine::Current().Mouse().Interrupt(regs); }

}  // namespace platform
