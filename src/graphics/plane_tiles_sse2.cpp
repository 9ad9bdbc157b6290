/*
 * Supplies the SSE2 operations to the shared strip template, with tiles of 16 rows. Every x86-64
 * processor has SSE2, so CopyToPlane can fall back on it without asking.
 */
#include <emmintrin.h>

#include "graphics/plane_tiles.h"

namespace {

struct Sse2 {
  using Vec = __m128i;
  static constexpr int kLanes = 1;
  static Vec Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static Vec UnpackLow(Vec a, Vec b) { return _mm_unpacklo_epi8(a, b); }
  static Vec UnpackHigh(Vec a, Vec b) { return _mm_unpackhi_epi8(a, b); }
  static void StoreLanes(uint8_t* line, int, Vec v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(line), v); }
};

}  // namespace

void CopyStripSse2(uint8_t* topLine, int lineBytes, const uint8_t* column, int rows, int stride) {
  CopyStrip<Sse2>(topLine, lineBytes, column, rows, stride);
}
