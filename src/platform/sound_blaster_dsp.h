#pragma once
// A Sound Blaster DSP at a base port: the reset protocol (+6, +0Ah, +0Eh),
// commands through +0Ch (D1h/D3h speaker on/off, 40h time constant, 14h
// 8-bit single-cycle output), samples read by DMA at the card's real rate,
// 1000000 / (256 - time constant), handed to the machine's audio sink, and
// its IRQ raised after each block.

#include <cstdint>
#include <vector>

#include "platform/machine.h"

namespace platform {

class Dma8237;

class SoundBlasterDsp : public Device {
 public:
  SoundBlasterDsp(Machine& machine, uint16_t basePort, int irq, int dmaChannel);

  uint8_t In(uint16_t port) override;
  void Out(uint16_t port, uint8_t value) override;
  uint64_t NextEventTime() const override;
  void AdvanceTo(uint64_t time) override;

  uint16_t BasePort() const { return base_; }
  bool SpeakerOn() const { return speaker_; }
  uint8_t TimeConstant() const { return timeConstant_; }
  // Samples per second the card plays at.
  uint32_t Rate() const { return 1000000u / (256u - timeConstant_); }
  bool Playing() const { return blockLength_ != 0; }
  uint32_t BlockLength() const { return blockLength_; }
  uint64_t BlocksPlayed() const { return blocksPlayed_; }

 private:
  void Command(uint8_t byte);
  void StartBlock(uint32_t length);
  // Plays the samples that fell due up to time.
  void PlayUntil(uint64_t time);

  Dma8237& dma_;
  uint16_t base_;
  int irq_;
  int dmaChannel_;
  bool resetting_ = false;
  std::vector<uint8_t> readQueue_;
  uint8_t command_ = 0;  // a command waiting for its parameters
  uint8_t parameters_[2] = {};
  int parametersWanted_ = 0;
  int parametersGot_ = 0;
  bool speaker_ = false;
  uint8_t timeConstant_ = 0;
  uint32_t blockLength_ = 0;  // 0 when no block plays
  uint32_t blockPlayed_ = 0;
  uint64_t blockStart_ = 0;
  uint64_t now_ = 0;
  uint64_t blocksPlayed_ = 0;
  std::vector<uint8_t> samples_;
};

// Puts a DMA controller (unless there is one) and a Sound Blaster at port,
// irq and dma channel into the machine.
SoundBlasterDsp& InstallSoundBlaster(Machine& machine, uint16_t port, int irq, int dmaChannel);

}  // namespace platform
