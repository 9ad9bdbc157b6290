#pragma once

#include <cstdint>
#include <cstring>

// Copies runs of n bytes as fixed-size moves, the last of each size
// overlapping the one before: the runs of the screen copy (a canvas column)
// and of sprites are short, and a call of memcpy costs more than moving
// them. From 16 bytes on,
// the moves between the first and the last are aligned where they land
// (stores across cache lines cost more than such loads); `head` is where the
// first aligned move begins, 1 to 16.
inline void CopyRun(uint8_t* dst, const uint8_t* src, int32_t n, int32_t head) {
  if (n >= 16) {
    std::memcpy(dst, src, 16);
    int32_t i = head;
    for (; i + 32 < n; i += 32) {
      std::memcpy(dst + i, src + i, 32);
    }
    if (i + 16 < n) {
      std::memcpy(dst + i, src + i, 16);
    }
    std::memcpy(dst + n - 16, src + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(dst, src, 8);
    std::memcpy(dst + n - 8, src + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(dst, src, 4);
    std::memcpy(dst + n - 4, src + n - 4, 4);
  } else {
    for (int32_t i = 0; i < n; ++i) {
      dst[i] = src[i];
    }
  }
}

inline int32_t AlignedHead(const uint8_t* dst) {
  return 16 - static_cast<int32_t>(reinterpret_cast<uintptr_t>(dst) & 15);
}

// A run of a sprite or picture: libc's memcpy moves long runs well.
inline void CopyRun(uint8_t* dst, const uint8_t* src, int32_t n) {
  if (n > 32) {
    std::memcpy(dst, src, static_cast<size_t>(n));
  } else {
    CopyRun(dst, src, n, AlignedHead(dst));
  }
}
