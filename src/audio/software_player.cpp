#include "audio/software_player.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

int8_t SoftwarePlayer::volumeTable_[65][256];
int32_t SoftwarePlayer::periodConstant_ = 0;
uint8_t SoftwarePlayer::outputTable_[kOutputTableSize];
int32_t SoftwarePlayer::rampLow_ = 0;
int32_t SoftwarePlayer::rampHigh_ = 0;
BlockBuffer SoftwarePlayer::buffer_;

SoftwarePlayer::SoftwarePlayer(int32_t rate, int32_t flag) : SoundPlayer(rate, flag) {
  BuildTables(Rate());
  buffer_ = BlockBuffer{};
}

void SoftwarePlayer::BuildTables(int32_t rate) {
  for (int32_t v = 0; v <= 64; ++v) {
    for (int32_t byte = 0; byte < 256; ++byte) {
      int32_t product = static_cast<int8_t>(byte) * v;
      volumeTable_[v][byte] = static_cast<int8_t>((product >> 6) + ((product >> 5) & 1));
    }
  }
  periodConstant_ = static_cast<int32_t>(8363.0 / rate * 428.0 * 65536.0);
  // The half-width is kept fractional so that a zero sum lands on 127.
  const double halfWidth = 32512.0 / kGain * 0.5;
  const auto lo = static_cast<int32_t>(kOutputTableSize / 2 - halfWidth);
  const auto hi = static_cast<int32_t>(kOutputTableSize / 2 + halfWidth);
  rampLow_ = lo;
  rampHigh_ = hi;
  for (int32_t i = 0; i < kOutputTableSize; ++i) {
    if (i < lo) {
      outputTable_[i] = 0;
    } else if (i > hi) {
      outputTable_[i] = 255;
    } else {
      outputTable_[i] = static_cast<uint8_t>((i - lo) * kGain * 0.0078125);
    }
  }
}

void SoftwarePlayer::Update() {
  if (LockCount() != 0) return;
  for (int32_t i = 0; i < 2; ++i) {
    BlockBuffer::Half& half = buffer_.halves[(buffer_.index + i) & 1];
    if (half.filled) continue;
    Playing().Mix(half.sums, BlockBuffer::kSamples);
    half.filled = 1;
  }
  Output(buffer_);
}

// The table is a ramp, (i - lo) × N / 128 between lo and hi, clamped beyond:
// by the ramp's own terms the conversion needs no lookups, and eight sums
// go at once in 16-bit lanes ((hi - lo) × N stays below 32768).
void SoftwarePlayer::Convert(const int16_t* sums, uint8_t* out, int32_t count) {
  const int32_t below = rampLow_ - kOutputTableSize / 2;
  const int32_t width = rampHigh_ - rampLow_;
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128i shift = _mm_set1_epi16(static_cast<int16_t>(-below));
  const __m128i top = _mm_set1_epi16(static_cast<int16_t>(width));
  const __m128i gain = _mm_set1_epi16(static_cast<int16_t>(kGain));
  const auto eight = [&](const int16_t* from) {
    // Saturating, so that the largest sums still land above the ramp.
    const __m128i t = _mm_adds_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), shift);
    const __m128i ramp = _mm_min_epi16(_mm_max_epi16(t, _mm_setzero_si128()), top);
    const __m128i above = _mm_srli_epi16(_mm_cmpgt_epi16(t, top), 8);
    return _mm_or_si128(_mm_srli_epi16(_mm_mullo_epi16(ramp, gain), 7), above);
  };
  for (; i + 16 <= count; i += 16) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(eight(sums + i), eight(sums + i + 8)));
  }
#endif
  for (; i < count; ++i) {
    const int32_t t = sums[i] - below;
    out[i] = static_cast<uint8_t>(t < 0 ? 0 : t > width ? 255 : t * kGain >> 7);
  }
}

void SoftwarePlayer::DrainHalf(BlockBuffer& buffer, uint8_t* out) {
  BlockBuffer::Half& half = buffer.halves[buffer.index];
  Convert(half.sums, out, BlockBuffer::kSamples);
  std::memset(half.sums, 0, sizeof half.sums);
  half.filled = 0;
  buffer.index ^= 1;
}
