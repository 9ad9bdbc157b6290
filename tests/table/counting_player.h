#pragma once

#include <cstdint>

#include "audio/sound_player.h"
#include "table/table_sound.h"

// A sound player lent to the table for its lifetime; it counts the tracks it
// is asked to play.
class CountingPlayer : public SoundPlayer {
 public:
  CountingPlayer() : SoundPlayer(22050, 0), previous_(TableSound::Install(this)) {}
  ~CountingPlayer() override { TableSound::Install(previous_); }
  void Play(const AudioTrack&) override { ++plays; }
  void Update() override {}

  int32_t plays = 0;

 private:
  SoundPlayer* previous_;
};
