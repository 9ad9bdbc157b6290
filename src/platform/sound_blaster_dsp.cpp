/*
 * Turns port writes into timed 8-bit playback. Out passes bytes to Command, which gathers
 * parameters and starts a block; as the machine's clock moves, AdvanceTo calls PlayUntil, which
 * fetches the due samples by DMA, hands them to the audio sink and raises the IRQ at the block's
 * end. NextEventTime tells when that end falls.
 */
#include "platform/sound_blaster_dsp.h"

#include "platform/audio_sink.h"
#include "platform/dma8237.h"
#include "platform/io_registers.h"

namespace platform {

namespace {

Dma8237& DmaOf(Machine& machine) {
  Dma8237* dma = machine.FindDevice<Dma8237>();
  return dma != nullptr ? *dma : machine.AddDevice<Dma8237>();
}

// The midpoint of unsigned 8-bit samples; 0 would be the lowest level, not silence.
constexpr uint8_t kSilence = 0x80;

}  // namespace

SoundBlasterDsp::SoundBlasterDsp(Machine& machine, uint16_t basePort, int irq, int dmaChannel)
    : Device(machine), dma_(DmaOf(machine)), base_(basePort), irq_(irq), dmaChannel_(dmaChannel) {
  machine.MapPorts(basePort, static_cast<uint16_t>(basePort + dsp::kPortSpan), *this);
  now_ = machine.Now();
}

uint8_t SoundBlasterDsp::In(uint16_t port) {
  switch (port - base_) {
    case dsp::kReadData: {
      if (readQueue_.empty()) return 0xFF;
      const uint8_t value = readQueue_.front();
      readQueue_.erase(readQueue_.begin());
      return value;
    }
    case dsp::kWrite:
      return static_cast<uint8_t>(~dsp::kBusy);  // always ready for the next byte
    case dsp::kReadStatus:
      return readQueue_.empty() ? static_cast<uint8_t>(~dsp::kDataAvailable) : 0xFF;
    default:
      return 0xFF;
  }
}

void SoundBlasterDsp::Out(uint16_t port, uint8_t value) {
  const int offset = port - base_;
  if (offset == dsp::kReset) {
    if (value & 1) {
      resetting_ = true;
      return;
    }
    // A reset takes two writes, bit 0 set and then clear; a clear alone does nothing.
    if (!resetting_) return;
    resetting_ = false;
    // Samples already due are played first; whatever is left of the block is then dropped without
    // an IRQ.
    PlayUntil(machine_.Now());
    blockLength_ = 0;
    speaker_ = false;
    parametersWanted_ = 0;
    readQueue_.assign(1, dsp::kReady);
    return;
  }
  if (offset == dsp::kWrite) Command(value);
}

void SoundBlasterDsp::Command(uint8_t byte) {
  // While parameters are owed a byte is data whatever its value, so 14h here starts no command.
  if (parametersWanted_ > parametersGot_) {
    parameters_[parametersGot_++] = byte;
    if (parametersGot_ < parametersWanted_) return;
    parametersWanted_ = 0;
    if (command_ == dsp::kSetTimeConstant) {
      PlayUntil(machine_.Now());
      timeConstant_ = parameters_[0];
    } else if (command_ == dsp::kSingleCycleOutput8) {
      // Low byte first, holding the length less one: FFh 03h is 3FFh, a block of 1024 samples.
      StartBlock(static_cast<uint32_t>(parameters_[0] | parameters_[1] << 8) + 1);
    }
    return;
  }
  command_ = byte;
  parametersGot_ = 0;
  switch (byte) {
    case dsp::kSetTimeConstant:
      parametersWanted_ = 1;
      break;
    case dsp::kSingleCycleOutput8:
      parametersWanted_ = 2;
      break;
    case dsp::kSpeakerOn:
      speaker_ = true;
      break;
    case dsp::kSpeakerOff:
      speaker_ = false;
      break;
    default:  // commands the game never sends are ignored
      break;
  }
}

void SoundBlasterDsp::StartBlock(uint32_t length) {
  PlayUntil(machine_.Now());
  blockLength_ = length;
  blockPlayed_ = 0;
  blockStart_ = machine_.Now();
}

// Rounds up, so that PlayUntil at this time finds the whole block due; rounding down could leave
// it one sample short.
uint64_t SoundBlasterDsp::NextEventTime() const {
  if (blockLength_ == 0) return kNever;
  // The moment the block's last sample has been played.
  return blockStart_ + (uint64_t{blockLength_} * kPitHz + Rate() - 1) / Rate();
}

void SoundBlasterDsp::AdvanceTo(uint64_t time) { PlayUntil(time); }

void SoundBlasterDsp::PlayUntil(uint64_t time) {
  if (time < now_) return;
  now_ = time;
  if (blockLength_ == 0) return;
  // Counted from the block's start, not from the last call, so rounding does not add up over many
  // small steps.
  const uint64_t due = (time - blockStart_) * Rate() / kPitHz;
  const uint32_t target = static_cast<uint32_t>(due < blockLength_ ? due : blockLength_);
  if (target > blockPlayed_) {
    const uint32_t count = target - blockPlayed_;
    samples_.resize(count);
    const size_t got = dma_.Read(dmaChannel_, samples_.data(), count);
    // A masked channel starves the card: it plays silence.
    for (size_t i = got; i < count; ++i) samples_[i] = kSilence;
    // The DMA read above is made even with the speaker off, so the block still advances and ends
    // on time.
    if (!speaker_) samples_.assign(count, kSilence);
    machine_.Audio().PlaySamples(samples_.data(), count, Rate());
    blockPlayed_ = target;
  }
  if (blockPlayed_ == blockLength_) {
    // Cleared before the IRQ: anything RaiseIrq reaches sees no block playing, and a block started
    // there is not wiped out.
    blockLength_ = 0;
    ++blocksPlayed_;
    machine_.RaiseIrq(irq_);
  }
}

SoundBlasterDsp& InstallSoundBlaster(Machine& machine, uint16_t port, int irq, int dmaChannel) {
  return machine.AddDevice<SoundBlasterDsp>(port, irq, dmaChannel);
}

}  // namespace platform
