#pragma once
// The game's keyboard: raw scan codes into a 32-entry ring, nothing to the BIOS.

#include <cstdint>

#include "platform/machine.h"
#include "shell/interrupt_handler.h"

namespace shell {

struct KeyEvent {
  uint32_t key;      // scan code without bit 7
  uint32_t pressed;  // 1 press, 0 release
};

class InterruptKeyboard : public InterruptHandler {
 public:
  static constexpr int kRingSize = 32;

  InterruptKeyboard();
  ~InterruptKeyboard() override;

  bool HasKey() const;
  // Leaves `out` alone when the ring is empty.
  void GetKey(KeyEvent& out);

  static bool Installed() { return installed; }

 private:
  static void Handler();

  static KeyEvent ring[kRingSize];
  static KeyEvent* readPosition;
  static KeyEvent* writePosition;
  static platform::InterruptVector previous;
  static bool installed;
};

}  // namespace shell
