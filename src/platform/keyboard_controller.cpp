#include "platform/keyboard_controller.h"

namespace platform {

KeyboardController::KeyboardController(Machine& machine) : Device(machine) {}

uint64_t KeyboardController::NextEventTime() const { return (!full_ && !queue_.empty()) ? machine_.Now() : kNever; }

void KeyboardController::AdvanceTo(uint64_t) {
  if (full_ || queue_.empty()) return;
  output_ = queue_.front();
  queue_.pop_front();
  full_ = true;
  machine_.RaiseIrq(1);
}

uint8_t KeyboardController::In(uint16_t port) {
  switch (port) {
    case 0x60:
      // The next byte moves up at the next safe point and interrupts again.
      full_ = false;
      return output_;
    case 0x61:
      return control_;
    default:  // 64h: bit 0 output buffer full, bit 2 self-test passed
      return uint8_t(0x04 | (full_ ? 0x01 : 0x00));
  }
}

void KeyboardController::Out(uint16_t port, uint8_t value) {
  if (port != 0x61) return;
  if ((control_ & 0x80) && !(value & 0x80)) ++acknowledgements_;
  control_ = value;
}

}  // namespace platform
