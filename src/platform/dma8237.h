#pragma once
// The 8237 DMA controller's four 8-bit channels (ports 00h-0Fh) and their
// page registers (87h, 83h, 81h, 82h), enough for a sound card reading
// memory one byte at a time. Also the virtual DMA services (INT 4Bh) that
// switch address translation off and on for a channel.

#include <cstddef>
#include <cstdint>

#include "platform/bios.h"
#include "platform/machine.h"

namespace platform {

class Dma8237 : public Device {
 public:
  static constexpr int kChannels = 4;

  explicit Dma8237(Machine& machine);

  uint8_t In(uint16_t port) override;
  void Out(uint16_t port, uint8_t value) override;

  // A device reads up to count bytes through channel; answers how many it
  // got (fewer when the channel is masked or a single transfer ends).
  size_t Read(int channel, uint8_t* out, size_t count);

  struct Channel {
    uint16_t baseAddress = 0;
    uint16_t baseCount = 0;
    uint16_t address = 0;
    uint16_t count = 0;
    uint8_t page = 0;
    uint8_t mode = 0;
    bool masked = true;
    bool terminalCount = false;
    bool translationDisabled = false;
  };
  const Channel& PeekChannel(int channel) const { return channels_[channel]; }
  // Linear address of the channel's next byte.
  uint32_t LinearAddress(int channel) const;
  void SetTranslationDisabled(int channel, bool disabled) { channels_[channel].translationDisabled = disabled; }

 private:
  static int ChannelOfPage(uint16_t port);

  Channel channels_[kChannels];
  bool highByteNext_ = false;  // the flip-flop
};

// INT 4Bh, the virtual DMA services: AX = 810Bh disables and 810Ch enables
// translation for channel BX. Carry set when there is no DMA controller or
// no such channel.
void Int4Bh(Registers& regs);

}  // namespace platform
