#pragma once

namespace shell {

// Root of the hardware interrupt handlers the game installs.
class InterruptHandler {
 public:
  InterruptHandler() = default;
  virtual ~InterruptHandler() = default;
  InterruptHandler(const InterruptHandler&) = delete;
  InterruptHandler& operator=(const InterruptHandler&) = delete;
};

}  // namespace shell
