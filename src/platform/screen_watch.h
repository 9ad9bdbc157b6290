#pragma once
// Everything the visible picture is made of (mode, display start, palette,
// the visible video memory or the 16-colour frame), kept so that a still
// screen is neither converted nor presented again.

#include <cstdint>
#include <vector>

#include "platform/vga.h"

namespace platform {

class ScreenWatch {
 public:
  // True when the picture may differ from the one seen at the last call.
  bool Changed(const VgaDevice& vga);

 private:
  std::vector<uint8_t> seen_;
};

}  // namespace platform
