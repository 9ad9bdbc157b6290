#pragma once

// The plane copy's vector strips: plane columns by all the rows, moved in
// tiles with vector unpacks. One translation unit per instruction set;
// CopyToPlane picks the widest the processor has.

#include <cstdint>

// 16 plane columns in tiles of 16 × kLanes rows; each needs at least one tile
// of rows.
void CopyStripSse2(uint8_t* topLine, int lineBytes, const uint8_t* column, int rows, int stride);
void CopyStripAvx2(uint8_t* topLine, int lineBytes, const uint8_t* column, int rows, int stride);
// 64 plane columns by all the rows (at least 16) in tiles of 16 rows, each
// vector a whole line of them: wider stores, no lanes to extract.
void CopyWideStripAvx512(uint8_t* topLine, int lineBytes, const uint8_t* column, int rows, int stride);

// Sixteen columns of 16 rows per 128-bit lane become sixteen lines of sixteen
// bytes. Each round of unpacks rotates the bits of (column, row) left by one;
// four rounds swap them. Lane l holds the rows 16 × l further up, so its lines
// lie 16 × l lines further down.
template <class Ops>
inline void CopyTile(uint8_t* topLine, int lineBytes, const uint8_t* column, int row, int rows, int stride) {
  typename Ops::Vec a[16];
  // Unrolled so the vectors stay in registers rather than a stack array.
#pragma GCC unroll 16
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

// Tiles of `tileRows` from the bottom row up; the last overlaps the one
// before it instead of leaving a remainder.
template <class Tile>
inline void ForEachTile(int tileRows, int rows, Tile tile) {
  int row = 0;
  for (; row + tileRows <= rows; row += tileRows) {
    tile(row);
  }
  if (row < rows) {
    tile(rows - tileRows);
  }
}

template <class Ops>
inline void CopyStrip(uint8_t* topLine, int lineBytes, const uint8_t* column, int rows, int stride) {
  ForEachTile(16 * Ops::kLanes, rows, [&](int row) { CopyTile<Ops>(topLine, lineBytes, column, row, rows, stride); });
}
