/*
 * Forwards port access and interrupt-flag changes to the current machine, splitting 16-bit
 * accesses into two byte accesses.
 */
#include "platform/ports.h"

#include "platform/machine.h"

namespace platform {

uint8_t inp(uint16_t port) { return Machine::Current().In(port); }
void outp(uint16_t port, uint8_t value) { Machine::Current().Out(port, value); }

uint16_t inpw(uint16_t port) {
  Machine& machine = Machine::Current();
  // Read in its own statement to fix the order, low port first: a device may change state on a
  // read.
  uint8_t low = machine.In(port);
  return uint16_t(low | machine.In(uint16_t(port + 1)) << 8);
}

void outpw(uint16_t port, uint16_t value) {
  Machine& machine = Machine::Current();
  machine.Out(port, uint8_t(value));
  machine.Out(uint16_t(port + 1), uint8_t(value >> 8));
}

void cli() { Machine::Current().DisableInterrupts(); }
void sti() { Machine::Current().EnableInterrupts(); }

}  // namespace platform
