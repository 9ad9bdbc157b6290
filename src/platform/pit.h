#pragma once
// The 8254 timer. Only channel 0 is wired to anything (IRQ 0); its divisor
// sets the tick rate, 1193182 / divisor, 0 meaning 65536.

#include <cstdint>

#include "platform/io_registers.h"
#include "platform/machine.h"

namespace platform {

class PitDevice : public Device {
 public:
  explicit PitDevice(Machine& machine);

  uint8_t In(uint16_t port) override;
  void Out(uint16_t port, uint8_t value) override;
  uint64_t NextEventTime() const override { return nextTick_; }
  void AdvanceTo(uint64_t time) override;

  // Cycles between two channel-0 interrupts.
  uint32_t Period() const { return divisor_ == 0 ? 65536u : divisor_; }

 private:
  uint16_t divisor_ = 0;
  uint8_t access_ = pit::kLowThenHigh;
  bool highNext_ = false;  // the next lo/hi byte is the high one
  uint16_t latch_ = 0;
  bool latched_ = false;
  bool latchHighNext_ = false;
  uint64_t periodStart_ = 0;
  uint64_t nextTick_;
};

}  // namespace platform
