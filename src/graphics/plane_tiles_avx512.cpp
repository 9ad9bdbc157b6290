// GCC 12 flags the deliberately undefined vectors inside its own AVX-512
// intrinsics as uninitialised.
#pragma GCC diagnostic ignored "-Wuninitialized"

#include <immintrin.h>

#include "graphics/plane_tiles.h"

namespace {

// Lane l of input k is plane column 16 × l + k, so after the unpacks each
// vector is one whole line of 64 bytes.
void CopyWideTile(uint8_t* topLine, int lineBytes, const uint8_t* column, int row, int rows, int stride) {
    const auto at = [&](int k) { return reinterpret_cast<const __m128i*>(column + k * 4 * stride + row); };
    __m512i a[16];
    for (int k = 0; k < 16; ++k) {
        // Merging broadcasts rather than inserts keeps the shuffle unit for the unpacks.
        __m512i v = _mm512_zextsi128_si512(_mm_loadu_si128(at(k)));
        v = _mm512_mask_broadcast_i32x4(v, 0x00F0, _mm_loadu_si128(at(16 + k)));
        v = _mm512_mask_broadcast_i32x4(v, 0x0F00, _mm_loadu_si128(at(32 + k)));
        a[k] = _mm512_mask_broadcast_i32x4(v, 0xF000, _mm_loadu_si128(at(48 + k)));
    }
    // Butterflies: step s swaps the rows with bit s set in column i with the
    // rows without it in column i + s. Within a quadword that is a shift and
    // a blend, which spares the shuffle unit; across quadwords an unpack.
    const auto butterfly = [&](int s, auto swap) {
        for (int i = 0; i < 16; ++i) {
            if ((i & s) == 0) {
                swap(a[i], a[i + s]);
            }
        }
    };
    butterfly(1, [](__m512i& x, __m512i& y) {
        const __m512i lo = _mm512_mask_blend_epi8(0xAAAAAAAAAAAAAAAAull, x, _mm512_slli_epi16(y, 8));
        y = _mm512_mask_blend_epi8(0xAAAAAAAAAAAAAAAAull, _mm512_srli_epi16(x, 8), y);
        x = lo;
    });
    butterfly(2, [](__m512i& x, __m512i& y) {
        const __m512i lo = _mm512_mask_blend_epi16(0xAAAAAAAA, x, _mm512_slli_epi32(y, 16));
        y = _mm512_mask_blend_epi16(0xAAAAAAAA, _mm512_srli_epi32(x, 16), y);
        x = lo;
    });
    butterfly(4, [](__m512i& x, __m512i& y) {
        const __m512i lo = _mm512_mask_blend_epi32(0xAAAA, x, _mm512_slli_epi64(y, 32));
        y = _mm512_mask_blend_epi32(0xAAAA, _mm512_srli_epi64(x, 32), y);
        x = lo;
    });
    butterfly(8, [](__m512i& x, __m512i& y) {
        const __m512i lo = _mm512_unpacklo_epi64(x, y);
        y = _mm512_unpackhi_epi64(x, y);
        x = lo;
    });
    uint8_t* line = topLine + (rows - 1 - row) * lineBytes;
    for (int r = 0; r < 16; ++r, line -= lineBytes) {
        _mm512_storeu_si512(line, a[r]);
    }
}

}  // namespace

void CopyWideStripAvx512(uint8_t* topLine, int lineBytes, const uint8_t* column, int rows, int stride) {
    ForEachTile(16, rows, [&](int row) { CopyWideTile(topLine, lineBytes, column, row, rows, stride); });
}
