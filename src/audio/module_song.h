#pragma once

#include <cstdint>
#include <istream>
#include <vector>

#include "audio/audio_group.h"
#include "audio/module_track.h"
#include "audio/software_wave_table.h"

// A tracker module read whole from its file and played row by row, tick by
// tick, as one track.
class ModuleSong : public AudioTrack {
 public:
  static constexpr int32_t kRows = 64;
  static constexpr int32_t kMaxChannels = 8;

  // Reads the module from the file's start. Repeat < 0 plays forever, n > 0
  // plays the song n times, 0 ends it at once.
  ModuleSong(std::istream& file, int32_t repeat);

  // The channel count a signature (4 bytes at offset 1080) stands for, or 0
  // when the file is not a module.
  static int32_t ChannelsForSignature(const char* signature);
  // False when the file is not a whole module: a header, the patterns or the
  // sample data would run past its end. Such a song plays nothing.
  bool IsPlayable() const { return channelCount_ != 0; }

  void Fade(float fraction) override;
  int32_t Mix(int16_t* accumulator, int32_t count) override;
  void PrintOn(std::ostream& os) const override;
  // Songs are never copied.
  Object* Clone() const override;

  // The order position and the row within its pattern last fetched.
  int32_t PeekOrderPosition() const { return orderPosition_; }
  int32_t PeekRow() const { return fetchedRow_ % kRows; }
  int32_t PeekSamplesPerTick() const { return samplesPerTick_; }
  int32_t PeekSpeed() const { return speed_; }
  float PeekLoudness() const { return loudness_; }
  const ModuleTrack& PeekChannel(int32_t index) const { return *tracks_[index]; }

 private:
  void Parse(const std::vector<uint8_t>& file);
  // Answers false when the song has ended.
  bool FetchRow();
  void ApplySongEffect(const ModuleNote& note);

  AudioGroup channels_;
  ModuleTrack* tracks_[kMaxChannels] = {};  // the members of channels_, in order
  int32_t repeat_;
  float loudness_ = 1.0f;
  char name_[20] = {};
  SoftwareWaveTable waveTable_;
  int32_t tempo_ = 125;
  int32_t tickCountdown_ = 0;
  int32_t samplesLeft_ = 0;
  int32_t speed_ = 6;
  int32_t samplesPerTick_;
  int32_t orderPosition_ = 0;
  int32_t lastPosition_ = 0;
  uint8_t orders_[128] = {};
  int32_t channelCount_ = 0;
  // Rows are counted across all patterns; the first fetch starts a pattern.
  int32_t currentRow_ = 0;
  int32_t patternEnd_ = 0;
  int32_t fetchedRow_ = 0;
  std::vector<ModuleNote> patterns_;
};
