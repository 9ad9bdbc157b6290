#include <immintrin.h>

#include "graphics/plane_tiles.h"

namespace {

// Lane l of input k is plane column 16 × l + k, so after the unpacks each
// vector is one whole line of 64 bytes.
void CopyWideTile(uint8_t* topLine, int lineBytes, const uint8_t* column, int row, int rows, int stride) {
  const auto at = [&](int k) { return reinterpret_cast<const __m128i*>(column + k * 4 * stride + row); };
  __m512i a[16];
  // Unrolled so the vectors stay in registers rather than a stack array.
#pragma GCC unroll 16
  for (int k = 0; k < 16; ++k) {
    // Merging broadcasts put each 16-byte load straight into its lane.
    __m512i v = _mm512_zextsi128_si512(_mm_loadu_si128(at(k)));
    v = _mm512_mask_broadcast_i32x4(v, 0x00F0, _mm_loadu_si128(at(16 + k)));
    v = _mm512_mask_broadcast_i32x4(v, 0x0F00, _mm_loadu_si128(at(32 + k)));
    a[k] = _mm512_mask_broadcast_i32x4(v, 0xF000, _mm_loadu_si128(at(48 + k)));
  }
  for (int round = 0; round < 4; ++round) {
    __m512i t[16];
    for (int i = 0; i < 8; ++i) {
      t[2 * i] = _mm512_unpacklo_epi8(a[i], a[i + 8]);
      t[2 * i + 1] = _mm512_unpackhi_epi8(a[i], a[i + 8]);
    }
    for (int i = 0; i < 16; ++i) {
      a[i] = t[i];
    }
  }
  uint8_t* line = topLine + (rows - 1 - row) * lineBytes;
  for (int r = 0; r < 16; ++r, line -= lineBytes) {
    _mm512_storeu_si512(line, a[r]);
  }
}

}  // namespace

void CopyWideStripAvx512(uint8_t* topLine, int lineBytes, const uint8_t* column, int rows, int stride) {
  ForEachTile(16, rows, [&](int row) { CopyWideTile(topLine, lineBytes, column, row, rows, stride); });
}
