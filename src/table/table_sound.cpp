/*
 * Forwards tracks to a player it does not own; install another or nullptr before destroying it.
 */
#include "table/table_sound.h"

#include "audio/sound_player.h"

SoundPlayer* TableSound::player_ = nullptr;

SoundPlayer* TableSound::Install(SoundPlayer* player) {
  SoundPlayer* previous = player_;
  player_ = player;
  return previous;
}

void TableSound::Play(const AudioTrack& track) {
  if (player_ != nullptr) player_->Play(track);
}
