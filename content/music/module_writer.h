#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "music/instrument_list.h"
#include "music/tune.h"

namespace music {

// Samples play at 22050 per second, the game's rate, so a note at the
// sample's own pitch needs no resampling.
inline constexpr int kSampleRate = 22050;

struct InstrumentSample {
  std::vector<int8_t> data;  // even length, at most 131070 bytes
  uint32_t loopStart = 0;    // bytes, even
  uint32_t loopLength = 0;   // bytes, even; 0 when the sample plays once
  int note = 60;             // the MIDI note the sample sounds at its own rate
};

// The module period that plays note on a sample that sounds sampleNote.
int PeriodFor(int note, int sampleNote);

// The instrument list indexes the tune plays, in order of first use.
std::vector<int> InstrumentsUsed(const Tune& tune);

// Compiles the tune into a 4-channel "M.K." module. samples runs parallel to
// instruments; only the entries the tune plays are read.
bool WriteModule(const Tune& tune, const std::vector<InstrumentEntry>& instruments,
                 const std::vector<InstrumentSample>& samples, std::string& out, std::ostream& errors);

}  // namespace music
