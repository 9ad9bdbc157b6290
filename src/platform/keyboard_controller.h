#pragma once
// The keyboard controller: 60h data, 64h status, 61h system control (bit 7
// acknowledges the keyboard). Set-1 bytes wait in a queue; each byte moved
// into the output buffer raises IRQ 1.

#include <cstdint>
#include <deque>

#include "platform/machine.h"

namespace platform {

class KeyboardController : public Device {
 public:
  explicit KeyboardController(Machine& machine);

  uint8_t In(uint16_t port) override;
  void Out(uint16_t port, uint8_t value) override;
  uint64_t NextEventTime() const override;
  void AdvanceTo(uint64_t time) override;

  // A byte from the keyboard (E0h prefixes are bytes of their own).
  void Feed(uint8_t byte) { queue_.push_back(byte); }
  // Times bit 7 of port 61h went from set to clear.
  uint32_t Acknowledgements() const { return acknowledgements_; }

 private:
  std::deque<uint8_t> queue_;
  uint8_t output_ = 0;
  bool full_ = false;
  uint8_t control_ = 0;
  uint32_t acknowledgements_ = 0;
};

}  // namespace platform
