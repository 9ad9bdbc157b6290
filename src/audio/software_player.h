#pragma once

#include <cstdint>

#include "audio/sound_player.h"

// Two halves of 1024 mixed sums: the tick service mixes into a half that is
// not filled, and Output hands the half named by index to the card.
struct BlockBuffer {
  static constexpr int32_t kSamples = 1024;
  struct Half {
    int32_t filled;
    int16_t sums[kSamples];
  };
  int32_t index;
  Half halves[2];
};

// A player that mixes in software, with integer tables only, and leaves the
// hand-over of finished blocks to the device-specific Output.
class SoftwarePlayer : public SoundPlayer {
 public:
  static constexpr int32_t kGain = 21;
  static constexpr int32_t kOutputTableSize = 4096;

  SoftwarePlayer(int32_t rate, int32_t flag);

  void Update() override;
  // Hands the next filled half over; answers 1 if it did.
  virtual int32_t Output(BlockBuffer& buffer) = 0;

  // Row volume (0..64) of the volume table, indexed by a sample byte taken as
  // a signed value.
  static const int8_t* VolumeRow(int32_t volume) { return volumeTable_[volume]; }
  // A module channel playing Amiga period p steps by K / p in 16.16.
  static int32_t PeriodConstant() { return periodConstant_; }
  // The 8-bit unsigned sample for a mixed sum, clamped at the table's ends.
  static uint8_t OutputSample(int32_t sum) {
    // Sums out of range are rare, so the test for them costs little.
    const auto index = static_cast<uint32_t>(sum + kOutputTableSize / 2);
    if (index < kOutputTableSize) [[likely]]
      return outputTable_[index];
    return outputTable_[sum < 0 ? 0 : kOutputTableSize - 1];
  }
  // Turns count mixed sums into samples through the output table.
  static void Convert(const int16_t* sums, uint8_t* out, int32_t count);

  static BlockBuffer& Buffer() { return buffer_; }

 protected:
  // Converts the half named by the buffer's index into out (1024 bytes),
  // clears it for the next mix and moves the index on.
  static void DrainHalf(BlockBuffer& buffer, uint8_t* out);

 private:
  static void BuildTables(int32_t rate);

  static int8_t volumeTable_[65][256];
  static int32_t periodConstant_;
  static uint8_t outputTable_[kOutputTableSize];
  // Where the output table's ramp begins and ends.
  static int32_t rampLow_;
  static int32_t rampHigh_;
  static BlockBuffer buffer_;
};
