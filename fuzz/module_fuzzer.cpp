// A music module as the game reads and plays it: read whole, then a few
// seconds of it mixed at the game's rate (the conversion of the mix to the
// card's bytes depends on no file and is left out).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "audio/module_song.h"
#include "audio/render_player.h"
#include "harness.h"

namespace {

constexpr int32_t kRate = 22050;
constexpr int32_t kSeconds = 3;
constexpr int32_t kBlock = 1024;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Sets the rate and the period constant songs play by.
  static RenderPlayer player(kRate);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
  ModuleSong song(file, -1);
  int16_t mix[kBlock];
  for (int32_t mixed = 0; mixed < kSeconds * kRate; mixed += kBlock) {
    std::fill(std::begin(mix), std::end(mix), int16_t{0});
    if (song.Mix(mix, kBlock) == 0) break;
  }
  return 0;
}
