#pragma once

#include "audio/audio_group.h"

// Takes over everything a group plays now and lowers its loudness one step
// per mixed block; when the steps run out the tracks are cut off with it.
class FadeOutTrack : public AudioTrack {
 public:
  FadeOutTrack(AudioGroup& from, int32_t steps);

  int32_t Mix(int16_t* accumulator, int32_t count) override;
  void PrintOn(std::ostream& os) const override;
  // A fade is never copied.
  Object* Clone() const override;

 private:
  int32_t stepsLeft_;
  float fraction_;
  AudioGroup group_;
};
