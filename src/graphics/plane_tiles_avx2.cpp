/*
 * Supplies the AVX2 operations to the shared strip template, so that each tile turns 16 plane
 * columns of 32 rows into 32 lines.
 */
#include <immintrin.h>

#include "graphics/plane_tiles.h"

namespace {

struct Avx2 {
  using Vec = __m256i;
  static constexpr int kLanes = 2;
  static Vec Load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  static Vec UnpackLow(Vec a, Vec b) { return _mm256_unpacklo_epi8(a, b); }
  static Vec UnpackHigh(Vec a, Vec b) { return _mm256_unpackhi_epi8(a, b); }
  static void StoreLanes(uint8_t* line, int laneStep, Vec v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(line), _mm256_castsi256_si128(v));
    // The upper lane holds rows 16 higher, which land 16 lines nearer topLine, hence the
    // subtraction.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(line - laneStep), _mm256_extracti128_si256(v, 1));
  }
};

}  // namespace

void CopyStripAvx2(uint8_t* topLine, int lineBytes, const uint8_t* column, int rows, int stride) {
  CopyStrip<Avx2>(topLine, lineBytes, column, rows, stride);
}
