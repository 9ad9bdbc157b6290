/*
 * Runs a fade as a script command. The duration is not streamed but derived from the fade, at
 * construction and after each read.
 */
#include "kernel/palette_fade_type.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/on_tracker.h"

REGISTER_STREAMABLE(PaletteFadeType);

PaletteFadeType::PaletteFadeType(int32_t interval, int32_t steps, const uint8_t* target)
    : fade_(interval, steps, target) {
  TakeDuration();
}

void PaletteFadeType::Execute(OnTracker& t) {
  Activate(fade_);
  // Added, not assigned, to keep the lateness: -3 plus 40 waits 37 ticks.
  t.Machine().wait += duration_;
}

template <class Self, class IO>
void PaletteFadeType::Fields(Self& self, IO& io) {
  io.Member(self.fade_, "fade");
}

void PaletteFadeType::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  TakeDuration();
}

void PaletteFadeType::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
