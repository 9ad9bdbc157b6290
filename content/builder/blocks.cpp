/*
 * Lays out pixel blocks column by column, bottom row first, behind an 8-byte width and height
 * header. Pixel bytes are left zero, and their addresses go into slots indexed from the top row,
 * so a caller can write colours later without knowing the layout.
 */
#include "builder/blocks.h"

#include <algorithm>
#include <cstring>

namespace content {

namespace {

void PutHeader(uint8_t* bytes, int width, int height) {
  const auto w = static_cast<uint32_t>(width);
  const auto h = static_cast<uint32_t>(height);
  std::memcpy(bytes, &w, 4);
  std::memcpy(bytes + 4, &h, 4);
}

// One column's encoding; `opaque(row)` counts rows from the bottom.
template <class Opaque>
std::vector<int> EncodeColumn(int height, Opaque opaque) {
  // Entries >= 0 are counts; -1 - row marks a pixel byte of that row.
  std::vector<int> codes;
  // With height 5 and only rows 1 and 2 opaque, the codes are 1, 2, -2, -3, 2. Counts must fit a
  // byte, so 300 clear rows become 255, 0, 45: the empty run keeps skips and runs alternating.
  int row = 0;
  while (row < height) {
    int skip = 0;
    while (row + skip < height && !opaque(row + skip) && skip < 255) ++skip;
    codes.push_back(skip);
    row += skip;
    // A column that ends in clear pixels stops after its skip, with no run count following.
    if (row == height) break;
    int run = 0;
    while (row + run < height && opaque(row + run) && run < 255) ++run;
    codes.push_back(run);
    for (int i = 0; i < run; ++i) codes.push_back(-1 - (row + i));
    row += run;
  }
  return codes;
}

}  // namespace

Block BitimageBlock(int width, int height) {
  Block block;
  block.bytes = new uint8_t[8 + size_t(width) * height]();
  PutHeader(block.bytes, width, height);
  block.slots.resize(size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // With height 3, the top pixel of column 1 lies at 8 + 3 + 2 = 13.
      block.slots[size_t(y) * width + x] = block.bytes + 8 + size_t(x) * height + (height - 1 - y);
    }
  }
  return block;
}

Block RunLengthBlock(int width, int height, const std::vector<bool>& opaque) {
  std::vector<std::vector<int>> columns;
  size_t encoded = 0;
  // Encoding comes first because the allocation needs the total size of the columns.
  for (int x = 0; x < width; ++x) {
    columns.push_back(
        EncodeColumn(height, [&](int row) { return bool(opaque[size_t(height - 1 - row) * width + x]); }));
    encoded += columns.back().size();
  }
  Block block;
  block.bytes = new uint8_t[8 + 4 * size_t(width) + encoded]();
  PutHeader(block.bytes, width, height);
  block.slots.assign(size_t(width) * height, nullptr);
  uint8_t* table = block.bytes + 8;
  uint8_t* out = table + 4 * size_t(width);
  for (int x = 0; x < width; ++x) {
    // Offsets are relative to the first encoded byte, so column 0 starts at 0.
    const auto start = static_cast<uint32_t>(out - (table + 4 * size_t(width)));
    std::memcpy(table + 4 * size_t(x), &start, 4);
    for (int code : columns[x]) {
      if (code >= 0) {
        *out++ = static_cast<uint8_t>(code);
      } else {
        const int row = -1 - code;
        block.slots[size_t(height - 1 - row) * width + x] = out++;
      }
    }
  }
  return block;
}

}  // namespace content
