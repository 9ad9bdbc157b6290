#pragma once
// A mouse driver in the manner of INT 33h, fed by the window front-end with
// the pointer's place on the screen's picture.

#include <cstdint>

#include "platform/bios.h"
#include "platform/machine.h"

namespace platform {

class MouseDriver : public Device {
 public:
  static constexpr int kButtons = 3;

  using Device::Device;

  void Move(int x, int y);
  void Button(int button, bool down);

  // 00h reset (AX = FFFFh, BX = buttons), 03h position and buttons
  // (BX, CX = x, DX = y), 05h press count of button BX since the last call
  // (BX) and where the last press was (CX, DX).
  void Interrupt(Registers& regs);

 private:
  int x_ = 0;
  int y_ = 0;
  uint16_t buttons_ = 0;
  uint16_t presses_[kButtons] = {};
  int pressX_[kButtons] = {};
  int pressY_[kButtons] = {};
};

void Int33h(Registers& regs);

}  // namespace platform
