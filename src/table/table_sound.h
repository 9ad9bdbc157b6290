#pragma once

class AudioTrack;
class SoundPlayer;

// The sound player the table's own effects (menu moves, sound previews) go
// to. The program installs its player; without one the table is silent.
class TableSound {
 public:
  // Answers the player it replaces; nullptr silences the table.
  static SoundPlayer* Install(SoundPlayer* player);
  static SoundPlayer* Player() { return player_; }
  // Plays an independent copy of the track.
  static void Play(const AudioTrack& track);

 private:
  static SoundPlayer* player_;
};
