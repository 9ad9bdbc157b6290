#pragma once

// Small pictures built in code for the graphics tests.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap_rep.h"

namespace pictures {

// Pixels of a w × h picture, column-major, bottom pixel of each column first.
using Pixels = std::vector<uint8_t>;

inline std::vector<uint8_t> Header(uint32_t w, uint32_t h) {
  std::vector<uint8_t> b(8);
  std::memcpy(b.data(), &w, 4);
  std::memcpy(b.data() + 4, &h, 4);
  return b;
}

inline std::vector<uint8_t> BitimageBlock(uint32_t w, uint32_t h, const Pixels& px) {
  std::vector<uint8_t> b = Header(w, h);
  b.resize(8 + px.size());
  if (!px.empty()) std::memcpy(b.data() + 8, px.data(), px.size());
  return b;
}

// Run-length columns (colour 0 transparent) with a table of offsets from `base`.
inline std::vector<uint8_t> SpriteBlock(uint32_t w, uint32_t h, const Pixels& px, uint32_t base = 0) {
  std::vector<uint8_t> columns;
  std::vector<uint32_t> table;
  for (uint32_t c = 0; c < w; ++c) {
    table.push_back(base + static_cast<uint32_t>(columns.size()));
    const uint8_t* col = px.data() + c * h;
    uint32_t j = 0;
    while (j < h) {
      uint8_t skip = 0;
      while (j < h && col[j] == 0 && skip < 255) {
        ++skip, ++j;
      }
      columns.push_back(skip);
      if (j == h) {
        break;
      }
      const uint32_t start = j;
      uint8_t run = 0;
      while (j < h && col[j] != 0 && run < 255) {
        ++run, ++j;
      }
      columns.push_back(run);
      columns.insert(columns.end(), col + start, col + j);
    }
  }
  std::vector<uint8_t> b = Header(w, h);
  for (uint32_t entry : table) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&entry);
    b.insert(b.end(), bytes, bytes + 4);
  }
  b.insert(b.end(), columns.begin(), columns.end());
  return b;
}

// A block the store takes ownership of.
inline uint8_t* Owned(const std::vector<uint8_t>& block) {
  uint8_t* copy = new uint8_t[block.size()];
  std::memcpy(copy, block.data(), block.size());
  return copy;
}

// The bytes of a depth-0 reference to a new store of that class.
inline std::string StoreStream(const std::string& className, const std::vector<uint8_t>& block) {
  std::string s = "[" + className + std::string(1, '\0');
  const uint32_t size = static_cast<uint32_t>(block.size());
  s.append(reinterpret_cast<const char*>(&size), 4);
  s.append(block.begin(), block.end());
  return s + "]";
}

}  // namespace pictures
