#pragma once

#include <fluidsynth.h>

#include <ostream>
#include <string>

#include "music/instrument_list.h"
#include "music/module_writer.h"

namespace music {

// Renders instruments from a General MIDI SoundFont into module samples:
// one key, trimmed, looped where the sound sustains, 8-bit.
class InstrumentSampler {
 public:
  InstrumentSampler() = default;
  InstrumentSampler(const InstrumentSampler&) = delete;
  InstrumentSampler& operator=(const InstrumentSampler&) = delete;
  ~InstrumentSampler();

  // False, with a message, when the SoundFont cannot be loaded.
  bool Open(const std::string& soundFont, std::ostream& errors);
  InstrumentSample Render(const InstrumentEntry& entry);

 private:
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  int font_ = -1;
};

}  // namespace music
