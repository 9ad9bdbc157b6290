#include "audio/software_wave_table.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t Word(const uint8_t* p) { return static_cast<uint32_t>(p[0] << 8 | p[1]); }

// Header layout: name[22], length, finetune, volume, loop start, loop length
// (lengths in big-endian words).
uint32_t LengthOf(const uint8_t* header) { return 2 * Word(header + 22); }

}  // namespace

uint32_t SoftwareWaveTable::TotalSampleBytes(const uint8_t* headers) {
  uint32_t total = 0;
  for (int32_t i = 0; i < kInstruments; ++i) total += LengthOf(headers + i * kHeaderSize);
  return total;
}

SoftwareWaveTable::SoftwareWaveTable(const uint8_t* headers, const uint8_t* samples) {
  for (int32_t i = 0; i < kInstruments; ++i) {
    const uint8_t* header = headers + i * kHeaderSize;
    const uint32_t length = LengthOf(header);
    if (length == 0) continue;
    auto instrument = std::make_unique<WaveInstrument>();
    instrument->length = length;
    std::memcpy(instrument->name, header, sizeof instrument->name);
    instrument->volume = header[25];
    const uint32_t loopStart = 2 * Word(header + 26);
    const uint32_t loopLength = 2 * Word(header + 28);
    // Loops of one word are the trackers' way of saying "no loop"; a loop
    // that starts past the data cannot play either.
    instrument->loops = loopLength >= 3 && loopStart < length;
    instrument->loopStart = instrument->loops ? loopStart : length;
    instrument->loopEnd = instrument->loops ? std::min(loopStart + loopLength, length) : length;
    instrument->data.assign(samples, samples + length);
    samples += length;
    entries_[i] = std::move(instrument);
  }
}
