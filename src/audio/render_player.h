#pragma once

#include <vector>

#include "audio/software_player.h"

// A software player whose card is a growing list of 8-bit unsigned samples:
// every block the tick service hands over is appended at once.
class RenderPlayer : public SoftwarePlayer {
 public:
  explicit RenderPlayer(int32_t rate) : SoftwarePlayer(rate, 0) {}

  int32_t Output(BlockBuffer& buffer) override;
  // Runs the tick service until nothing plays any more and every mixed block
  // has been handed over, or until maxSamples have been rendered; answers
  // whether the tracks finished.
  bool RenderToEnd(size_t maxSamples);
  bool IsIdle() const { return PeekPlaying().IsEmpty(); }

  const std::vector<uint8_t>& Samples() const { return samples_; }

 private:
  std::vector<uint8_t> samples_;
};
