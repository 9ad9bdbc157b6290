#pragma once
// An RGB picture of the screen and its PNG form.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel
};

// A 6-bit DAC component on the 8-bit scale (63 -> 255).
inline uint8_t WidenDac(uint8_t v) { return uint8_t((v << 2) | (v >> 4)); }

// False (and a message on stderr) when the file cannot be written.
bool WritePng(const std::string& path, const Picture& picture);

}  // namespace platform
