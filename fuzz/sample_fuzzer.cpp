// A sample file as a sound effect loads and plays it, and as it describes
// itself (the conversion of the mix to the card's bytes is left out).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "audio/render_player.h"
#include "audio/sound_effect_track.h"
#include "harness.h"

namespace {

constexpr int32_t kRate = 22050;
constexpr int32_t kSeconds = 2;
constexpr int32_t kBlock = 1024;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Sets the rate sound effects step by.
  static RenderPlayer player(kRate);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SoundEffectTrack track(fuzz::AsFile(data, size).c_str());
  std::ostringstream description;
  track.PrintOn(description);
  int16_t mix[kBlock];
  for (int32_t mixed = 0; mixed < kSeconds * kRate; mixed += kBlock) {
    std::fill(std::begin(mix), std::end(mix), int16_t{0});
    if (track.Mix(mix, kBlock) == 0) break;
  }
  return 0;
}
