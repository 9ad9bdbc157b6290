#pragma once
// No window, no audio device: a virtual clock that advances by one period
// of the PIT's channel 0 whenever the program waits, and never while it works.

#include "platform/front_end.h"

namespace platform {

class HeadlessFrontEnd : public FrontEnd {
 public:
  using FrontEnd::FrontEnd;

 protected:
  void WaitForHost() override;
  void Output(const uint8_t*, size_t, uint32_t) override {}
};

}  // namespace platform
