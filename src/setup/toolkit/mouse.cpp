/*
 * Resets the mouse driver, then polls it for left-button presses; several presses between two
 * polls give one click, at the last.
 */
#include "setup/toolkit/mouse.h"

#include "platform/bios.h"
#include "platform/mouse.h"

TMouse::TMouse() {
  platform::Registers regs;
  regs.ax = 0x0000;
  platform::Int33h(regs);
}

std::optional<TMessageData> TMouse::Get() {
  platform::Registers regs;
  regs.ax = 0x0005;
  regs.bx = 0;  // the left button
  platform::Int33h(regs);
  if (regs.bx == 0) return std::nullopt;
  return ClickMessage(regs.cx, regs.dx);
}
