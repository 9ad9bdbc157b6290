#pragma once
// Where a sound card's samples go: 8-bit unsigned mono at a given rate.

#include <cstddef>
#include <cstdint>

namespace platform {

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void PlaySamples(const uint8_t* samples, size_t count, uint32_t rate) = 0;
};

// Counts what it is given and drops it.
class CountingAudioSink : public AudioSink {
 public:
  void PlaySamples(const uint8_t*, size_t count, uint32_t) override { samples_ += count; }
  uint64_t Samples() const { return samples_; }

 private:
  uint64_t samples_ = 0;
};

}  // namespace platform
