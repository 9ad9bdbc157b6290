/*
 * Empties a group into its own and mixes that, fading it after each block until the steps or the
 * tracks run out.
 */
#include "audio/fade_out_track.h"

#include "foundation/report.h"

REPORT_SOURCE("FADETRAK");

// Detaching comes first because Add ignores a track that still has an owner.
FadeOutTrack::FadeOutTrack(AudioGroup& from, int32_t steps)
    : stepsLeft_(steps), fraction_(1.0f / static_cast<float>(steps)) {
  while (!from.IsEmpty()) group_.Add(from.Detach(from.At(0)));
}

int32_t FadeOutTrack::Mix(int16_t* accumulator, int32_t count) {
  int32_t more = group_.Mix(accumulator, count);
  group_.Fade(fraction_);
  --stepsLeft_;
  return (more == 0 || stepsLeft_ < 1) ? 0 : 1;
}

void FadeOutTrack::PrintOn(std::ostream& os) const { group_.PrintOn(os); }

Object* FadeOutTrack::Clone() const {
  POSTCONDITION_AT(false, 54);
  return NILOBJECT;
}
