#pragma once

#include <sstream>

#include "audio/sound_effect_track.h"
#include "foundation/object_stream.h"

namespace table_test {

// A sound effect without a sample file, as a stage read without a card has.
inline SoundEffectTrack SilentTrack() {
  std::stringstream bytes;
  {
    ObjectStreamOutput out(bytes);
    out.Member(SoundEffectTrack(streamableInit), "track");
  }
  ObjectStreamInput in(bytes);
  SoundEffectTrack track(streamableInit);
  in.Member(track, "track");
  return track;
}

}  // namespace table_test
