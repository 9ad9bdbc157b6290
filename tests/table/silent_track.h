#pragma once

#include <sstream>
#include <string>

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

// A sound effect track as a stage holds it: only its name.
inline SoundEffectTrack NamedTrack(const std::string& name) {
  std::string bytes(4, '\0');
  bytes[0] = static_cast<char>(name.size());
  std::istringstream stream(bytes + name);
  ObjectStreamInput in(stream);
  SoundEffectTrack track(streamableInit);
  track.ReadFrom(in);
  return track;
}

}  // namespace table_test
