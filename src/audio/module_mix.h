#pragma once

#include <cstdint>

// The inner loop of a module channel's mix, sixteen samples at a time on
// processors with byte shuffles: the sixteen data bytes a step of at most two
// bytes a sample reads lie within 32 bytes, picked out by two shuffles, and
// scaled by the volume as the volume table does ((s × v) >> 6, rounded by the
// next bit). Mixes while `count` allows and the 32 bytes from the position
// lie within the `length` bytes of data; answers the samples mixed and moves
// `at` (48.16) on. Answers 0 where the processor lacks the shuffles.
constexpr uint32_t kWideMixLargestStep = 2 << 16;
int32_t MixSixteens(int16_t* accumulator, int32_t count, const uint8_t* data, uint32_t length, uint64_t& at,
                    uint32_t step, int32_t volume);
