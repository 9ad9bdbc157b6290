#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace music {

// One instrument as the SoundFont plays it: a melodic program at one key, or
// a key of the percussion kit.
struct InstrumentEntry {
  std::string name;
  bool drum = false;
  int program = 0;  // melodic programs only
  int note = 60;    // the key rendered
  int velocity = 100;
  int volume = 64;    // the module's default volume
  int holdMs = 1000;  // how long the key is held while rendering
  bool loop = false;  // sustained: the sample loops until the next note (hold at least 800)
  int line = 0;
};

// Lines "NAME (program N note NOTE | drum KEY) [volume V] [velocity V] [hold MS] [loop]".
bool ParseInstrumentList(std::string_view text, const std::string& file, std::vector<InstrumentEntry>& out,
                         std::ostream& errors);

// The index of the instrument called name, if any.
std::optional<int> FindInstrument(const std::vector<InstrumentEntry>& list, std::string_view name);

}  // namespace music
