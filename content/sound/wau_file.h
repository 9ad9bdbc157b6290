#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

// A sample file as the game reads it: the 44-byte RIFF WAVE header of a mono
// 8-bit PCM file at rate, then the samples as SIGNED bytes (0 is silence),
// unlike ordinary 8-bit WAVE files.
std::string WauFile(int32_t rate, const std::vector<int8_t>& samples);

}  // namespace sound
