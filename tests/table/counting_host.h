#pragma once

#include <cstdint>

#include "kernel/stage_fixture.h"

// A host installed for its lifetime that counts the sounds it is asked to play.
class CountingHost : public stage::ScriptedHost {
 public:
  void PlaySound(const AudioTrack&) override { ++plays; }

  int32_t plays = 0;
};
