/*
 * Supplies the probe track's mixing, two helpers that drive any track to a given length or to its
 * end, and a temporary directory. A track answers 0 from Mix when it has finished, and both
 * helpers stop on that answer.
 */
#include "audio/audio_test_support.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <ostream>

int32_t ProbeTrack::Mix(int16_t* accumulator, int32_t count) {
  ++log_->mixCalls;
  const int32_t n = std::min(count, left_);
  for (int32_t i = 0; i < n; ++i) accumulator[i] = static_cast<int16_t>(accumulator[i] + level_);
  left_ -= n;
  return left_ > 0 ? 1 : 0;
}

void ProbeTrack::PrintOn(std::ostream& os) const { os << "probe " << level_; }

// Samples after the end stay 0, while the chunk in which the track ended is kept.
std::vector<int16_t> MixSamples(AudioTrack& track, int32_t count, int32_t chunk) {
  std::vector<int16_t> sums(static_cast<size_t>(count), 0);
  for (int32_t at = 0; at < count; at += chunk) {
    if (track.Mix(sums.data() + at, std::min(chunk, count - at)) == 0) break;
  }
  return sums;
}

// The call that answers 0 is not counted.
int64_t SamplesUntilEnd(AudioTrack& track, int64_t limit) {
  int16_t sum = 0;
  for (int64_t n = 0; n < limit; ++n) {
    if (track.Mix(&sum, 1) == 0) return n;
  }
  return limit;
}

TempDir::TempDir() {
  // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "jadeflip-audio-XXXXXX").string();
  path_ = mkdtemp(pattern.data());
}

TempDir::~TempDir() { std::filesystem::remove_all(path_); }

std::filesystem::path TempDir::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = path_ / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}
