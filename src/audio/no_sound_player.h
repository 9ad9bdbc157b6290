#pragma once

#include "audio/sound_player.h"

// The player of a PC without a sound card: nothing is ever played.
class NoSoundPlayer : public SoundPlayer {
 public:
  NoSoundPlayer() : SoundPlayer(kMinRate, 0) {}

  void PlayModule(std::ifstream&, int32_t) override {}
  void Play(const AudioTrack&) override {}
  void PrintOn(std::ostream&) const override {}
  void FadeOut(int32_t) override {}
  void Update() override {}
};
