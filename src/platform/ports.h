#pragma once
// Port I/O and the interrupt flag of the current machine. A 16-bit access
// is the low byte at `port` and the high byte at `port + 1`.

#include <cstdint>

namespace platform {

uint8_t inp(uint16_t port);
void outp(uint16_t port, uint8_t value);
uint16_t inpw(uint16_t port);
void outpw(uint16_t port, uint16_t value);

void cli();
void sti();  // a safe point: interrupts that fell due are delivered here

}  // namespace platform
