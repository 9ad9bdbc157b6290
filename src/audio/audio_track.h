#pragma once

#include <cstdint>

#include "foundation/object.h"

// Anything audible: a sound effect, a module song, a fade. Tracks are mixed
// block by block into a signed accumulator by the player's tick service.
class AudioTrack : public Object {
 public:
  AudioTrack() = default;
  // A copy is free: it belongs to no group until it is added to one.
  AudioTrack(const AudioTrack&) : Object() {}
  AudioTrack& operator=(const AudioTrack&) { return *this; }

  // Scales the track's loudness down by fraction; most tracks keep theirs.
  virtual void Fade(float fraction);
  // Adds the next count samples into accumulator; answers 0 once finished.
  virtual int32_t Mix(int16_t* accumulator, int32_t count) = 0;

  // The group holding the track, or NILOBJECT while it is free.
  Object* PeekOwner() const { return owner_; }

 private:
  friend class AudioGroup;
  Object* owner_ = NILOBJECT;
};
