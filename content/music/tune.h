#pragma once

#include <array>
#include <string>
#include <vector>

// A tune as its source describes it: patterns of cells that still name
// instruments and notes; the module writer numbers the instruments and turns
// notes into periods.

namespace music {

inline constexpr int kChannels = 4;  // drums, bass, harmony, lead
inline constexpr int kRows = 64;
// A cell's note when the instrument plays at the pitch it was sampled at.
inline constexpr int kSampledPitch = -1;

enum Effect : int {
  kNoEffect = -1,
  kArpeggio = 0x0,
  kPitchUp = 0x1,
  kPitchDown = 0x2,
  kTonePortamento = 0x3,
  kVibrato = 0x4,
  kPortamentoVolume = 0x5,
  kVibratoVolume = 0x6,
  kSampleOffset = 0x9,
  kVolumeSlide = 0xA,
  kSetVolume = 0xC,
  kPatternBreak = 0xD,
  kSpeed = 0xF,
};

struct TuneCell {
  int note = 0;             // MIDI note number, 0 for none, or kSampledPitch
  int instrument = -1;      // index into the instrument list, -1 for none
  bool keepVolume = false;  // the note goes on with the channel's volume: no instrument number is written
  int effect = kNoEffect;
  int parameter = 0;
  int line = 0;  // the source line that wrote the cell
};

struct TunePattern {
  std::string name;
  int rows = kRows;
  int tempo = 0;  // 0: the tune's
  int line = 0;
  std::array<std::array<TuneCell, kRows>, kChannels> cells{};  // [channel][row]
};

struct OrderEntry {
  int pattern = 0;  // index into Tune::patterns
  int transpose = 0;
  int line = 0;
};

struct Tune {
  std::string file;
  std::string title;
  int tempo = 125;
  int speed = 6;
  std::vector<TunePattern> patterns;
  std::vector<OrderEntry> order;
};

}  // namespace music
