#pragma once

#include <algorithm>
#include <cstdint>

#include "graphics/palette_control.h"
#include "kernel/tracker_commands.h"

// Starts a palette fade and waits for as long as it runs. Every tracker that
// shares the script shares the one fade: starting it while it runs changes nothing.
class PaletteFadeType : public CommandType {
 public:
  explicit PaletteFadeType(StreamableInit init) : fade_(init) {}
  PaletteFadeType(int32_t interval, int32_t steps, const uint8_t* target);
  // The copy's fade has the same settings and is not running.
  PaletteFadeType(const PaletteFadeType& other) = default;

  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new PaletteFadeType(*this); }

  const PaletteFadeTo& PeekFade() const { return fade_; }
  // Ticks the fade runs: its interval times its steps.
  int32_t PeekDuration() const { return duration_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  // A fade that has not run yet counts down from its interval. Longer than
  // an int32 of ticks is for ever.
  void TakeDuration() {
    duration_ = static_cast<int32_t>(std::min<int64_t>(int64_t{fade_.Countdown()} * fade_.Steps(), INT32_MAX));
  }

  PaletteFadeTo fade_;
  int32_t duration_ = 0;
};
