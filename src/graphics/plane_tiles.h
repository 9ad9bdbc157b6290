#pragma once

// Whole tiles of a plane copy: 16 plane columns by 16 × kLanes rows, moved
// with vector unpacks. One translation unit per instruction set; CopyToPlane
// picks the widest the processor has.

#include <cstdint>

// Each copies tiles from `row` while a whole tile fits below `fullRows` and
// answers the first row it left.
int CopyTilesSse2(uint8_t* topLine, int lineBytes, const uint8_t* column, int row, int fullRows, int rows, int stride);
int CopyTilesAvx2(uint8_t* topLine, int lineBytes, const uint8_t* column, int row, int fullRows, int rows, int stride);

// Sixteen columns of 16 rows per 128-bit lane become sixteen lines of sixteen
// bytes. Each round of unpacks rotates the bits of (column, row) left by one;
// four rounds swap them.
template <class Ops>
inline int CopyTiles(uint8_t* topLine, int lineBytes, const uint8_t* column, int row, int fullRows, int rows,
                     int stride) {
    constexpr int kTileRows = 16 * Ops::kLanes;
    for (; row + kTileRows <= fullRows; row += kTileRows) {
        typename Ops::Vec a[16];
        for (int k = 0; k < 16; ++k) {
            a[k] = Ops::Load(column + k * 4 * stride + row);
        }
        for (int round = 0; round < 4; ++round) {
            typename Ops::Vec t[16];
            for (int i = 0; i < 8; ++i) {
                t[2 * i] = Ops::UnpackLow(a[i], a[i + 8]);
                t[2 * i + 1] = Ops::UnpackHigh(a[i], a[i + 8]);
            }
            for (int i = 0; i < 16; ++i) {
                a[i] = t[i];
            }
        }
        uint8_t* line = topLine + (rows - 1 - row) * lineBytes;
        for (int r = 0; r < 16; ++r, line -= lineBytes) {
            Ops::StoreLanes(line, 16 * lineBytes, a[r]);
        }
    }
    return row;
}
