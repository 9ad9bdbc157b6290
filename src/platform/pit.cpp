/*
 * Turns machine time into timer interrupts and readable counts. A completed divisor write restarts
 * the period at the current time, AdvanceTo raises the interrupts due since then, and In derives
 * the down-counter from the same period start instead of storing it.
 */
#include "platform/pit.h"

#include "platform/io_registers.h"

namespace platform {

// The divisor is declared before nextTick_ and so is already 0 here, which puts the first tick at
// 65536.
PitDevice::PitDevice(Machine& machine) : Device(machine), nextTick_(Period()) {}

void PitDevice::AdvanceTo(uint64_t time) {
  // Requests that pile up before they are taken merge into one, as on the PIC.
  while (nextTick_ <= time) {
    machine_.RaiseIrq(pic::kTimerIrq);
    nextTick_ += Period();
  }
}

uint8_t PitDevice::In(uint16_t port) {
  if (port != pit::kChannel0) return 0xFF;
  uint16_t count = latch_;
  if (!latched_) {
    uint64_t elapsed = (machine_.Now() - periodStart_) % Period();
    // With divisor 1000 and 1300 cycles since the start, 300 have elapsed and the count is 700. A
    // full period of 65536 reads as 0 in 16 bits.
    count = uint16_t(Period() - elapsed);
  }
  uint8_t value;
  if (access_ == pit::kLowByteOnly) {
    value = uint8_t(count);
  } else if (access_ == pit::kHighByteOnly) {
    value = uint8_t(count >> 8);
  } else {
    value = latchHighNext_ ? uint8_t(count >> 8) : uint8_t(count);
    latchHighNext_ = !latchHighNext_;
    // The low byte has just been returned; the latch is kept so that the high byte comes from the
    // same count.
    if (latchHighNext_) return value;
  }
  latched_ = false;
  return value;
}

void PitDevice::Out(uint16_t port, uint8_t value) {
  if (port == pit::kControl) {
    if ((value >> pit::kChannelShift) != 0) return;  // only channel 0 is wired
    uint8_t access = (value >> pit::kAccessShift) & 3;
    if (access == pit::kLatchCount) {
      latch_ = uint16_t(Period() - (machine_.Now() - periodStart_) % Period());
      latched_ = true;
      latchHighNext_ = false;
      return;
    }
    access_ = access;
    highNext_ = false;
    return;
  }
  if (port != pit::kChannel0) return;
  if (access_ == pit::kLowByteOnly) {
    divisor_ = uint16_t((divisor_ & 0xFF00) | value);
  } else if (access_ == pit::kHighByteOnly) {
    divisor_ = uint16_t((divisor_ & 0x00FF) | value << 8);
  } else if (!highNext_) {
    divisor_ = uint16_t((divisor_ & 0xFF00) | value);
    highNext_ = true;
    return;  // the count starts once both bytes are in
  } else {
    divisor_ = uint16_t((divisor_ & 0x00FF) | value << 8);
    highNext_ = false;
  }
  periodStart_ = machine_.Now();
  nextTick_ = periodStart_ + Period();
}

}  // namespace platform
