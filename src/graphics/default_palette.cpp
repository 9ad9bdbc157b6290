#include <array>
#include <cstdint>

#include "graphics/video_medium.h"

namespace {

// The standard VGA BIOS colours: 16 EGA colours, 16 grey levels, then nine
// runs of 24 hues (three intensities, three saturations each) walking the
// colour wheel blue, magenta, red, yellow, green, cyan. The last eight entries
// are white here rather than black.
std::array<uint8_t, 768> BuildPalette() {
  std::array<uint8_t, 768> p{};
  int at = 0;
  const auto put = [&](int r, int g, int b) {
    p[at++] = static_cast<uint8_t>(r);
    p[at++] = static_cast<uint8_t>(g);
    p[at++] = static_cast<uint8_t>(b);
  };
  for (int i = 0; i < 16; ++i) {
    const int low = i & 8 ? 21 : 0;
    const int high = low + 42;
    const int r = i & 4 ? high : low;
    const int g = i == 6 ? 21 : (i & 2 ? high : low);
    const int b = i & 1 ? high : low;
    put(r, g, b);
  }
  constexpr int grey[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  for (int v : grey) {
    put(v, v, v);
  }
  // Per run: the five levels from the lowest component to the highest.
  constexpr int levels[9][5] = {{0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
                                {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
                                {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
  for (const auto& l : levels) {
    // One component rises while another sits at the top, six times round.
    for (int hue = 0; hue < 24; ++hue) {
      const int phase = hue / 4;
      const int rise = l[hue % 4];
      const int fall = l[4 - hue % 4];
      const int lo = l[0];
      const int hi = l[4];
      switch (phase) {
        case 0:
          put(rise, lo, hi);
          break;  // blue to magenta
        case 1:
          put(hi, lo, fall);
          break;  // magenta to red
        case 2:
          put(hi, rise, lo);
          break;  // red to yellow
        case 3:
          put(fall, hi, lo);
          break;  // yellow to green
        case 4:
          put(lo, hi, rise);
          break;  // green to cyan
        default:
          put(lo, fall, hi);
          break;  // cyan to blue
      }
    }
  }
  while (at < 768) {
    p[at++] = 63;
  }
  return p;
}

}  // namespace

const uint8_t* VideoMedium::DefaultPalette() {
  static const std::array<uint8_t, 768> palette = BuildPalette();
  return palette.data();
}
