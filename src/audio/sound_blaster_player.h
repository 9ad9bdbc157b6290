#pragma once

#include <cstdint>

#include "audio/software_player.h"
#include "platform/machine.h"

// The software player on a Sound Blaster: the DMA controller cycles over a
// 2048-byte block of DOS memory while the DSP, restarted from its interrupt,
// plays it as two 1024-byte halves; Output fills the half not playing.
class SoundBlasterPlayer : public SoftwarePlayer {
 public:
  static constexpr uint16_t kBlockSize = 2048;

  // Answers nullptr when there is no DOS memory for the DMA block.
  static SoundBlasterPlayer* Create(uint16_t port, uint16_t irq, uint16_t dmaChannel, int32_t rate, int32_t flag);
  ~SoundBlasterPlayer() override;

  int32_t Output(BlockBuffer& buffer) override;
  void PrintOn(std::ostream& os) const override;

  // The DSP's time constant for a sample rate.
  static uint8_t TimeConstant(int32_t rate);
  // Where in its DOS memory (of twice the block size) the block starts so
  // that it does not cross a 64 KiB physical page.
  static uint16_t BlockOffset(uint16_t segment);
  static int32_t PlayingHalf() { return playingHalf_; }
  static int32_t InstanceCount() { return instanceCount_; }

 private:
  SoundBlasterPlayer(int32_t rate, int32_t flag);

  static bool AllocateBlock();
  static void FreeBlock();
  static bool VirtualDmaPresent();
  static void WriteDsp(uint8_t byte);
  static void ResetDsp();
  static void StartDsp(int32_t rate);
  static void StartBlock();
  static void HookInterrupt();
  static void UnhookInterrupt();
  static void ProgramDma();
  static uint8_t InterruptVectorNumber();
  static void DspInterrupt();

  static uint16_t port_;
  static uint16_t irq_;
  static uint16_t dmaChannel_;
  static uint16_t selector_;
  static uint16_t segment_;
  static uint16_t offset_;
  static platform::InterruptVector oldVector_;
  static int32_t playingHalf_;
  static int32_t instanceCount_;
};
