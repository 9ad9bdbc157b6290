#pragma once
// The game's timer: channel 0 reprogrammed to 1193182 / 20079 = 59.42 Hz,
// a tick counter and one callback per tick; the BIOS clock still gets its
// 18.2 ticks a second through the chain accumulator.

#include <cstdint>

#include "platform/machine.h"
#include "shell/interrupt_handler.h"

namespace shell {

using TimerCallback = void (*)();

class AbstractTimer : public InterruptHandler {
 public:
  virtual uint32_t TickCount() = 0;
  // Answers the callback it replaces.
  virtual TimerCallback SetCallback(TimerCallback callback) = 0;
};

class VerticalNonDisplayTimer : public AbstractTimer {
 public:
  static constexpr uint16_t kDivisor = 20079;

  VerticalNonDisplayTimer();
  ~VerticalNonDisplayTimer() override;

  uint32_t TickCount() override;
  TimerCallback SetCallback(TimerCallback callback) override;

  static bool Installed() { return installed; }

 private:
  static void Handler();
  static void Nothing() {}

  static uint16_t chainAccumulator;
  static uint32_t tickCounter;
  static TimerCallback callback;
  static uint8_t busy;
  static platform::InterruptVector previous;
  static bool installed;
};

}  // namespace shell
