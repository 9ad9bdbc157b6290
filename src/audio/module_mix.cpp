/*
 * Mixes signed 8-bit samples, resampled by a fixed step and scaled by volume, into 16-bit sums in
 * blocks of sixteen. The answer is how many were mixed, and `at`, which has sixteen fraction bits,
 * has moved on by as many steps.
 */
#include "audio/module_mix.h"

#if defined(__x86_64__)
#include <tmmintrin.h>

namespace {

__attribute__((target("ssse3"))) int32_t MixSixteensSsse3(int16_t* accumulator, int32_t count, const uint8_t* data,
                                                          uint32_t length, uint64_t& at, uint32_t step,
                                                          int32_t volume) {
  // The sixteen samples' offsets from the first one's byte, before the shift.
  __m128i offsets[4];
  for (int k = 0; k < 4; ++k) {
    const auto s = static_cast<int32_t>(step);
    offsets[k] = _mm_setr_epi32((4 * k) * s, (4 * k + 1) * s, (4 * k + 2) * s, (4 * k + 3) * s);
  }
  const __m128i v = _mm_set1_epi16(static_cast<int16_t>(volume));
  const __m128i one = _mm_set1_epi16(1);
  // Added to an index, 0x70 keeps the low four bits and sets the top bit from 16 up: 15 gives
  // 0x7F, 16 gives 0x80.
  const __m128i lowHalf = _mm_set1_epi8(0x70);
  const __m128i sixteen = _mm_set1_epi8(16);
  // Divides by 64, rounding halves up: sample 100 at volume 33 is 3300, then 103 after the first
  // shift, then 51 + 1 = 52.
  const auto scale = [&](__m128i samples) {
    const __m128i half = _mm_srai_epi16(_mm_mullo_epi16(samples, v), 5);
    return _mm_add_epi16(_mm_srai_epi16(half, 1), _mm_and_si128(half, one));
  };
  // A copy of the position: the stores to the sums could otherwise be taken
  // to change it.
  uint64_t now = at;
  int32_t done = 0;
  for (; done + 16 <= count; done += 16, accumulator += 16, now += 16 * uint64_t{step}) {
    const uint64_t position = now >> 16;
    // The two loads read 32 bytes from the position, however few the step uses, so the tail is
    // left unmixed.
    if (position + 32 > length) break;
    const __m128i fraction = _mm_set1_epi32(static_cast<int32_t>(now & 0xFFFF));
    __m128i index[4];
    // Fraction 0x8000 and step 0x18000 give indices 0, 2, 3, 5 and so on. The last must stay below
    // 32; step 0x20000 reaches 30.
    for (int k = 0; k < 4; ++k) index[k] = _mm_srli_epi32(_mm_add_epi32(fraction, offsets[k]), 16);
    const __m128i picks = _mm_packus_epi16(_mm_packs_epi32(index[0], index[1]), _mm_packs_epi32(index[2], index[3]));
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + position));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + position + 16));
    // An index past a half has the top bit set for that half's shuffle: 0.
    const __m128i bytes = _mm_or_si128(_mm_shuffle_epi8(first, _mm_adds_epu8(picks, lowHalf)),
                                       _mm_shuffle_epi8(second, _mm_sub_epi8(picks, sixteen)));
    const __m128i zero = _mm_setzero_si128();
    // Putting each byte in the upper half and shifting it back down extends its sign.
    const __m128i low = scale(_mm_srai_epi16(_mm_unpacklo_epi8(zero, bytes), 8));
    const __m128i high = scale(_mm_srai_epi16(_mm_unpackhi_epi8(zero, bytes), 8));
    auto* sums = reinterpret_cast<__m128i*>(accumulator);
    _mm_storeu_si128(sums, _mm_add_epi16(_mm_loadu_si128(sums), low));
    _mm_storeu_si128(sums + 1, _mm_add_epi16(_mm_loadu_si128(sums + 1), high));
  }
  at = now;
  return done;
}

}  // namespace

int32_t MixSixteens(int16_t* accumulator, int32_t count, const uint8_t* data, uint32_t length, uint64_t& at,
                    uint32_t step, int32_t volume) {
  // Without SSSE3 nothing is mixed and `at` stays put.
  static const bool shuffles = __builtin_cpu_supports("ssse3");
  return shuffles ? MixSixteensSsse3(accumulator, count, data, length, at, step, volume) : 0;
}

#else

int32_t MixSixteens(int16_t*, int32_t, const uint8_t*, uint32_t, uint64_t&, uint32_t, int32_t) { return 0; }

#endif
