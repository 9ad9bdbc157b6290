#include "graphics/plane_copy.h"

#include <cstring>

#if defined(__x86_64__)
#include "graphics/plane_tiles.h"
#endif

namespace {

constexpr int kStripColumns = 16;
constexpr int kWideColumns = 64;

// Lines whose bytes come from `count` columns of the plane, four at a time.
void CopyLines(uint8_t* topLine, int lineBytes, const uint8_t* column, int count, int rows, int stride) {
  const int step = 4 * stride;
  for (int r = 0; r < rows; ++r) {
    uint8_t* line = topLine + (rows - 1 - r) * lineBytes;
    const uint8_t* s = column + r;
    int j = 0;
    for (; j + 4 <= count; j += 4, s += 4 * step) {
      const uint32_t quad =
          uint32_t{s[0]} | uint32_t{s[step]} << 8 | uint32_t{s[2 * step]} << 16 | uint32_t{s[3 * step]} << 24;
      std::memcpy(line + j, &quad, 4);
    }
    for (; j < count; ++j, s += step) {
      line[j] = *s;
    }
  }
}

#if defined(__x86_64__)
using StripCopy = void (*)(uint8_t*, int, const uint8_t*, int, int);

// The widest 16-column strip copy the processor has whose tile fits in `rows`.
StripCopy NarrowStrips(int rows) {
  static const bool hasAvx2 = __builtin_cpu_supports("avx2");
  return hasAvx2 && rows >= 32 ? CopyStripAvx2 : CopyStripSse2;
}
#endif

}  // namespace

void CopyToPlane(uint8_t* topLine, int lineBytes, const uint8_t* column, int count, int rows, int stride) {
#if defined(__x86_64__)
  if (count >= kStripColumns && rows >= 16) {
    static const bool hasAvx512 = __builtin_cpu_supports("avx512bw");
    const auto strip = [&](StripCopy copy, int j) {
      copy(topLine + j, lineBytes, column + j * 4 * stride, rows, stride);
    };
    int j = 0;
    for (; hasAvx512 && j + kWideColumns <= count; j += kWideColumns) {
      strip(CopyWideStripAvx512, j);
    }
    // The last narrow strip overlaps the one before: rewriting a few bytes
    // with the same values costs less than a scalar remainder.
    const StripCopy narrow = NarrowStrips(rows);
    for (; j + kStripColumns <= count; j += kStripColumns) {
      strip(narrow, j);
    }
    if (j < count) {
      strip(narrow, count - kStripColumns);
    }
    return;
  }
#endif
  CopyLines(topLine, lineBytes, column, count, rows, stride);
}
