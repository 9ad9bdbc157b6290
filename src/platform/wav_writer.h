#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// An 8-bit unsigned mono PCM WAV file. False (and a message) on failure.
bool WriteWav(const std::string& path, uint32_t rate, const std::vector<uint8_t>& samples);

}  // namespace platform
