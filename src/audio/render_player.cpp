#include "audio/render_player.h"

int32_t RenderPlayer::Output(BlockBuffer& buffer) {
  if (!buffer.halves[buffer.index].filled) return 0;
  const size_t start = samples_.size();
  samples_.resize(start + BlockBuffer::kSamples);
  DrainHalf(buffer, samples_.data() + start);
  return 1;
}

bool RenderPlayer::RenderToEnd(size_t maxSamples) {
  // The tick service hands over one block per call while mixing up to two,
  // so one more call after the group empties hands over the block in which
  // the last track ended.
  while (samples_.size() < maxSamples) {
    const bool wasIdle = IsIdle();
    Update();
    if (wasIdle) return true;
  }
  return IsIdle();
}
