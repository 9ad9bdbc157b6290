#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/audio_track.h"
#include "audio/module_song.h"

// A track that adds level for length samples and then finishes, telling a
// shared log how it was mixed, faded and deleted.
struct ProbeLog {
  int mixCalls = 0;
  int deleted = 0;
  float lastFade = 0.0f;
};

class ProbeTrack : public AudioTrack {
 public:
  ProbeTrack(ProbeLog& log, int16_t level, int32_t length) : log_(&log), level_(level), left_(length) {}
  ProbeTrack(const ProbeTrack& other) = default;
  ~ProbeTrack() override { ++log_->deleted; }

  void Fade(float fraction) override { log_->lastFade = fraction; }
  int32_t Mix(int16_t* accumulator, int32_t count) override;
  void PrintOn(std::ostream& os) const override;
  Object* Clone() const override { return new ProbeTrack(*this); }

 private:
  ProbeLog* log_;
  int16_t level_;
  int32_t left_;
};

// Mixes count samples of track into fresh sums.
std::vector<int16_t> MixSamples(AudioTrack& track, int32_t count, int32_t chunk = 1024);
// Samples mixed before Mix answered 0, mixing one at a time; limit if it never did.
int64_t SamplesUntilEnd(AudioTrack& track, int64_t limit);

// A fresh directory for files a test writes, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  std::filesystem::path Write(const std::string& name, const std::string& bytes) const;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
