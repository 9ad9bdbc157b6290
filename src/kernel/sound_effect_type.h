#pragma once

#include "audio/sound_effect_track.h"
#include "kernel/tracker_commands.h"

// Plays a sound effect, but only when the tracker is near enough to the
// visible part of the play field to be heard.
class SoundEffectType : public CommandType {
 public:
  // How far outside the visible area a sound is still heard.
  static constexpr int32_t kHearingMargin = 60;

  explicit SoundEffectType(StreamableInit init) : sound_(init) {}
  explicit SoundEffectType(const SoundEffectTrack& sound) : sound_(sound) {}
  SoundEffectType(const SoundEffectType& other) = default;

  void Execute(OnTracker& t) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new SoundEffectType(*this); }

  const SoundEffectTrack& PeekSound() const { return sound_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  SoundEffectTrack sound_;
};
