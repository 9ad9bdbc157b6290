/*
 * Plays mixed sound through a Sound Blaster: the DMA controller loops over one block while the DSP
 * is given a new command for each half. Create stores the card's settings and gets the memory
 * before the constructor starts the card; the destructor undoes this. In between, DspInterrupt
 * flips the playing half and Output refills the other. DspInterrupt is handed no object, so the
 * port, block and playing half are static, which allows for one player at a time.
 */
#include "audio/sound_blaster_player.h"

#include <ostream>

#include "platform/bios.h"
#include "platform/dma8237.h"
#include "platform/dpmi.h"
#include "platform/far_memory.h"
#include "platform/io_registers.h"
#include "platform/ports.h"

using platform::inp;
using platform::outp;

uint16_t SoundBlasterPlayer::port_ = 0;
uint16_t SoundBlasterPlayer::irq_ = 0;
uint16_t SoundBlasterPlayer::dmaChannel_ = 0;
uint16_t SoundBlasterPlayer::selector_ = 0;
uint16_t SoundBlasterPlayer::segment_ = 0;
uint16_t SoundBlasterPlayer::offset_ = 0;
platform::InterruptVector SoundBlasterPlayer::oldVector_ = nullptr;
int32_t SoundBlasterPlayer::playingHalf_ = 0;
int32_t SoundBlasterPlayer::instanceCount_ = 0;

namespace {

constexpr uint16_t kHalf = SoundBlasterPlayer::kBlockSize / 2;
// A card that is not there must not hang the game: its status is given up
// on after this many reads.
constexpr int kDspPatience = 65536;

}  // namespace

SoundBlasterPlayer* SoundBlasterPlayer::Create(uint16_t port, uint16_t irq, uint16_t dmaChannel, int32_t rate,
                                               int32_t flag) {
  port_ = port;
  irq_ = irq;
  dmaChannel_ = dmaChannel & 3;
  if (!AllocateBlock()) return nullptr;
  return new SoundBlasterPlayer(rate, flag);
}

SoundBlasterPlayer::SoundBlasterPlayer(int32_t rate, int32_t flag) : SoftwarePlayer(rate, flag) {
  ++instanceCount_;
  playingHalf_ = 0;
  uint8_t* block = platform::FarPointer(selector_, offset_, kBlockSize);
  for (uint16_t i = 0; i < kBlockSize; ++i) block[i] = OutputSample(0);
  // Takes Rate() and not the argument, because the base class clamps it. ProgramDma comes last
  // because it unmasks the channel at its end: by then the block holds silence and the handler is
  // in place.
  StartDsp(Rate());
  HookInterrupt();
  ProgramDma();
}

SoundBlasterPlayer::~SoundBlasterPlayer() {
  // The channel is masked first and the memory freed later, so the controller does not go on
  // reading a block that was given back.
  outp(dma::kSingleMask, static_cast<uint8_t>(dmaChannel_ | dma::kMaskChannel));
  UnhookInterrupt();
  ResetDsp();
  WriteDsp(dsp::kSpeakerOff);
  FreeBlock();
  --instanceCount_;
}

// The high byte of 65536 - 256000000 / rate. At 11025 the quotient is 23219, which leaves 42317
// and gives 165. The rate must not be 0.
uint8_t SoundBlasterPlayer::TimeConstant(int32_t rate) { return static_cast<uint8_t>((65536 - 256000000 / rate) >> 8); }

uint16_t SoundBlasterPlayer::BlockOffset(uint16_t segment) {
  // Segments count in 16-byte paragraphs, so the top four bits name the 64 KiB page. Segment
  // 0x1FC0 plus 0x80 paragraphs is 0x2040: the page changes from 1 to 2, and the block starts 2048
  // bytes later, at physical 0x20400.
  const bool crosses = (segment >> 12) != ((segment + kBlockSize / 16) >> 12);
  return crosses ? kBlockSize : 0;
}

bool SoundBlasterPlayer::VirtualDmaPresent() {
  uint16_t bios = 0;
  platform::DpmiSegmentToDescriptor(platform::bios::kDataSegment, bios);
  return (platform::PeekByte(bios, platform::bios::kVirtualDmaFlags) & platform::bios::kVirtualDmaPresent) != 0;
}

bool SoundBlasterPlayer::AllocateBlock() {
  if (!platform::DpmiAllocateDosMemory(2 * kBlockSize / 16, segment_, selector_)) return false;
  offset_ = BlockOffset(segment_);
  if (VirtualDmaPresent()) {
    platform::Registers regs;
    // ProgramDma writes an address it computes from the segment itself, so the virtual DMA service
    // must not translate it for this channel. FreeBlock turns translation on again.
    regs.ax = dma::kDisableTranslation;
    regs.bx = dmaChannel_;
    platform::Int4Bh(regs);
  }
  return true;
}

void SoundBlasterPlayer::FreeBlock() {
  if (VirtualDmaPresent()) {
    platform::Registers regs;
    regs.ax = dma::kEnableTranslation;
    regs.bx = dmaChannel_;
    platform::Int4Bh(regs);
  }
  platform::DpmiFreeDosMemory(selector_);
}

void SoundBlasterPlayer::WriteDsp(uint8_t byte) {
  for (int i = 0; i < kDspPatience && (inp(port_ + dsp::kWrite) & dsp::kBusy) != 0; ++i) {
  }
  outp(port_ + dsp::kWrite, byte);
}

void SoundBlasterPlayer::ResetDsp() {
  outp(port_ + dsp::kReset, 1);
  for (int i = 0; i < 255; ++i) inp(port_ + dsp::kReset);  // the card wants a few microseconds
  outp(port_ + dsp::kReset, 0);
  for (int i = 0; i < 255 && (inp(port_ + dsp::kReadStatus) & dsp::kDataAvailable) == 0; ++i) {
  }
  // A card that does not answer it is ready is used anyway: it then stays silent.
  inp(port_ + dsp::kReadData);
}

void SoundBlasterPlayer::StartDsp(int32_t rate) {
  ResetDsp();
  WriteDsp(dsp::kSpeakerOn);
  WriteDsp(dsp::kSetTimeConstant);
  WriteDsp(TimeConstant(rate));
  StartBlock();
}

void SoundBlasterPlayer::StartBlock() {
  WriteDsp(dsp::kSingleCycleOutput8);
  // The DSP takes the length less one, low byte first: 1023 goes out as 0xFF, then 0x03.
  WriteDsp(static_cast<uint8_t>((kHalf - 1) & 0xFF));
  WriteDsp(static_cast<uint8_t>((kHalf - 1) >> 8));
}

uint8_t SoundBlasterPlayer::InterruptVectorNumber() { return pic::VectorOf(irq_); }

void SoundBlasterPlayer::DspInterrupt() {
  // Reading the status port acknowledges the card's interrupt. The DMA channel wraps by itself, so
  // only the DSP needs a new command. From IRQ 8 up, both interrupt controllers must be told that
  // the interrupt is over.
  inp(port_ + dsp::kReadStatus);
  StartBlock();
  playingHalf_ ^= 1;
  if (irq_ >= 8) outp(pic::kSlaveCommand, pic::kEndOfInterrupt);
  outp(pic::kMasterCommand, pic::kEndOfInterrupt);
}

void SoundBlasterPlayer::HookInterrupt() {
  platform::DpmiGetProtectedModeVector(InterruptVectorNumber(), oldVector_);
  // The handler is installed before the line is unmasked below. IRQ 10, for instance, clears bit 2
  // of the second controller's mask.
  platform::DpmiSetProtectedModeVector(InterruptVectorNumber(), DspInterrupt);
  if (irq_ < 8) {
    outp(pic::kMasterData, static_cast<uint8_t>(inp(pic::kMasterData) & ~(1 << irq_)));
  } else {
    outp(pic::kSlaveData, static_cast<uint8_t>(inp(pic::kSlaveData) & ~(1 << (irq_ - 8))));
  }
}

void SoundBlasterPlayer::UnhookInterrupt() {
  platform::DpmiSetProtectedModeVector(InterruptVectorNumber(), oldVector_);
  if (irq_ < 8) {
    outp(pic::kMasterData, static_cast<uint8_t>(inp(pic::kMasterData) | 1 << irq_));
  } else {
    outp(pic::kSlaveData, static_cast<uint8_t>(inp(pic::kSlaveData) | 1 << (irq_ - 8)));
  }
}

void SoundBlasterPlayer::ProgramDma() {
  const uint32_t address = uint32_t{segment_} * 16 + offset_;
  const uint16_t count = kBlockSize - 1;
  outp(dma::kSingleMask, static_cast<uint8_t>(dmaChannel_ | dma::kMaskChannel));
  // The address and count ports take two bytes in turn; clearing the flip-flop makes the next byte
  // count as the low one. The channel stays masked until all of its registers are set.
  outp(dma::kClearFlipFlop, 0);
  outp(dma::kMode, static_cast<uint8_t>(dmaChannel_ | dma::kSingleMode | dma::kAutoInitialise | dma::kReadTransfer));
  outp(dma::AddressPort(dmaChannel_), static_cast<uint8_t>(address));
  outp(dma::AddressPort(dmaChannel_), static_cast<uint8_t>(address >> 8));
  outp(dma::CountPort(dmaChannel_), static_cast<uint8_t>(count));
  outp(dma::CountPort(dmaChannel_), static_cast<uint8_t>(count >> 8));
  // The controller counts through 16 address bits and leaves the page alone, which is why
  // BlockOffset keeps the block within one page.
  outp(dma::kPagePorts[dmaChannel_], static_cast<uint8_t>(address >> 16));
  outp(dma::kSingleMask, static_cast<uint8_t>(dmaChannel_));
}

int32_t SoundBlasterPlayer::Output(BlockBuffer& buffer) {
  // The DSP's handler changes the playing half; on the virtual PC it runs
  // only at safe points, never in the middle of this.
  if (buffer.index == playingHalf_ || !buffer.halves[buffer.index].filled) return 0;
  // Half 1 lies 1024 bytes into the block. An answer of 0 above means nothing was copied.
  DrainHalf(buffer, platform::FarPointer(selector_, offset_ + kHalf * buffer.index, kHalf));
  return 1;
}

void SoundBlasterPlayer::PrintOn(std::ostream& os) const {
  SoftwarePlayer::PrintOn(os);
  os << "SoundBlasterPlayer\n"
     << "The DSP I/O port is " << std::hex << port_ << std::dec << '\n'
     << "The SB interrupt # is " << irq_ << '\n'
     << "The DMA buffer's selector is " << selector_ << ", and the segment is " << segment_ << '\n'
     << "The offset address is " << offset_ << '\n';
}
