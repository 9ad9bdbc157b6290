#pragma once
// The 8259 pair: master at 20h/21h (vectors 08h-0Fh), slave at A0h/A1h
// (vectors 70h-77h) cascaded on the master's line 2. Edge-triggered: a
// request raised again before it is acknowledged is lost.

#include <cstdint>

#include "platform/machine.h"

namespace platform {

class PicPair : public Device {
 public:
  explicit PicPair(Machine& machine);

  uint8_t In(uint16_t port) override;
  void Out(uint16_t port, uint8_t value) override;

  void Raise(int irq);
  // The vector of the highest-priority request that may be delivered now,
  // or -1. Acknowledge moves it from requested to in service.
  int Pending() const;
  int Acknowledge();

  // The vector of IRQ 0 (08h unless reprogrammed).
  int TimerVector() const { return chips_[0].vectorBase; }
  uint8_t Mask(int chip) const { return chips_[chip].mask; }
  uint8_t InService(int chip) const { return chips_[chip].inService; }
  uint8_t Requests(int chip) const { return chips_[chip].requests; }

 private:
  struct Chip {
    uint8_t requests = 0;
    uint8_t inService = 0;
    uint8_t mask = 0;
    uint8_t vectorBase = 0;
    int initStep = 0;   // 1-based position in an ICW sequence, 0 when none
    int initBytes = 0;  // data bytes that sequence takes
    bool readInService = false;
  };
  // Highest-priority unmasked request not blocked by an in-service level.
  static int Best(const Chip& chip);
  void Write(Chip& chip, bool data, uint8_t value);

  Chip chips_[2];
};

}  // namespace platform
