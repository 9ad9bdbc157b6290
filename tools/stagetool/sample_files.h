#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Sound effects between ordinary WAVE files and the game's sample files
// (.WAU: a mono 8-bit WAVE header, then signed samples).
namespace sample_files {

// Any PCM WAVE file, its channels mixed and resampled to `rate`, as the
// bytes of a sample file; false with the problem in `error`.
bool WavToWau(const std::string& path, int32_t rate, std::string& wau, std::string& error);

// A sample file's rate and its samples as unsigned bytes, ready for an
// ordinary 8-bit WAVE file; false for a file the game could not play.
bool ReadWau(const std::vector<uint8_t>& file, uint32_t& rate, std::vector<uint8_t>& samples, std::string& error);

}  // namespace sample_files
