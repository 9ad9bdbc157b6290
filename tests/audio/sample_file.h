#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_seed.h"

// The bytes of a mono sample file at rate, with signed 8-bit samples; its
// data size is that of samples unless given.
inline std::string SampleFile(int32_t rate, const std::vector<int8_t>& samples,
                              std::optional<int32_t> dataSize = std::nullopt) {
  std::string out;
  auto put = [&out](uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>(value >> (8 * i));
  };
  out += "RIFF";
  put(static_cast<uint32_t>(36 + samples.size()), 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<uint32_t>(rate), 4);
  put(static_cast<uint32_t>(rate), 4);
  put(1, 2);
  put(8, 2);
  out += "data";
  put(static_cast<uint32_t>(dataSize.value_or(static_cast<int32_t>(samples.size()))), 4);
  out.append(samples.begin(), samples.end());
  SaveFuzzSeed("sample", out);
  return out;
}
