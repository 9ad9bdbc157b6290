#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// One sampled instrument of a module: signed 8-bit bytes and an optional loop.
struct WaveInstrument {
  uint32_t length = 0;     // bytes of data
  uint32_t loopStart = 0;  // offsets in data; equal to length when it does not loop
  uint32_t loopEnd = 0;
  bool loops = false;
  uint8_t volume = 0;  // default volume, 0..64 in a sound file
  char name[22] = {};
  std::vector<uint8_t> data;
};

// The 31 instruments of a module, each absent or present.
class SoftwareWaveTable {
 public:
  static constexpr int32_t kInstruments = 31;
  static constexpr size_t kHeaderSize = 30;

  SoftwareWaveTable() = default;
  // headers: the 31 instrument headers; samples: the instruments' data, one
  // after another, which must hold TotalSampleBytes(headers) bytes.
  SoftwareWaveTable(const uint8_t* headers, const uint8_t* samples);

  // The bytes of sample data the headers ask for.
  static uint32_t TotalSampleBytes(const uint8_t* headers);
  // Entry index (0..30), or nullptr when that instrument is absent.
  const WaveInstrument* At(int32_t index) const { return entries_[index].get(); }

 private:
  std::unique_ptr<WaveInstrument> entries_[kInstruments];
};
