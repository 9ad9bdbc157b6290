#include "audio/software_player.h"

#include <cstring>

int8_t SoftwarePlayer::volumeTable_[65][256];
int32_t SoftwarePlayer::periodConstant_ = 0;
uint8_t SoftwarePlayer::outputTable_[kOutputTableSize];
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

void SoftwarePlayer::Convert(const int16_t* sums, uint8_t* out, int32_t count) {
#pragma GCC unroll 4
  for (int32_t i = 0; i < count; ++i) out[i] = OutputSample(sums[i]);
}

void SoftwarePlayer::DrainHalf(BlockBuffer& buffer, uint8_t* out) {
  BlockBuffer::Half& half = buffer.halves[buffer.index];
  Convert(half.sums, out, BlockBuffer::kSamples);
  std::memset(half.sums, 0, sizeof half.sums);
  half.filled = 0;
  buffer.index ^= 1;
}
