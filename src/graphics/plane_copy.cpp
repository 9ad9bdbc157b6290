#include "graphics/plane_copy.h"

#include <cstring>

#if defined(__x86_64__)
#include "graphics/plane_tiles.h"
#endif

namespace {

// Lines whose bytes come from `count` columns of the plane, four at a time.
void CopyLines(uint8_t* topLine, int lineBytes, const uint8_t* column, int count, int firstRow, int endRow,
               int rows, int stride) {
    const int step = 4 * stride;
    for (int r = firstRow; r < endRow; ++r) {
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
const bool hasAvx2 = __builtin_cpu_supports("avx2");
#endif

}  // namespace

void CopyToPlane(uint8_t* topLine, int lineBytes, const uint8_t* column, int count, int rows, int stride) {
    int j = 0;
#if defined(__x86_64__)
    const int fullRows = rows & ~15;
    for (; j + 16 <= count; j += 16) {
        const uint8_t* first = column + j * 4 * stride;
        uint8_t* top = topLine + j;
        int row = 0;
        if (hasAvx2) {
            row = CopyTilesAvx2(top, lineBytes, first, row, fullRows, rows, stride);
        }
        row = CopyTilesSse2(top, lineBytes, first, row, fullRows, rows, stride);
        CopyLines(top, lineBytes, first, 16, row, rows, rows, stride);
    }
#endif
    CopyLines(topLine + j, lineBytes, column + j * 4 * stride, count - j, 0, rows, rows, stride);
}
