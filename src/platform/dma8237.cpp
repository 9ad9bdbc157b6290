/*
 * Models the DMA controller as port-programmed registers plus a Read that a device calls to pull
 * bytes from memory. A program sets address, count, page and mode, then unmasks the channel; Read
 * advances the current registers and stops or reloads them at the terminal count. The 16-bit
 * registers pass through 8-bit ports in two halves, and one flip-flop shared by all channels, for
 * reads and writes alike, tells which half is next.
 */
#include "platform/dma8237.h"

#include <algorithm>
#include <cstring>

#include "platform/io_registers.h"
#include "platform/memory.h"

namespace platform {

Dma8237::Dma8237(Machine& machine) : Device(machine) {
  machine.MapPorts(dma::AddressPort(0), dma::kWriteMasks, *this);
  for (uint16_t port : dma::kPagePorts) machine.MapPorts(port, port, *this);
}

int Dma8237::ChannelOfPage(uint16_t port) {
  for (int c = 0; c < kChannels; ++c) {
    if (dma::kPagePorts[c] == port) return c;
  }
  return -1;
}

uint8_t Dma8237::In(uint16_t port) {
  if (port < dma::kStatus) {
    // Even ports are addresses and odd ones counts: port 3 is the count of channel 1.
    const Channel& c = channels_[port / 2];
    const uint16_t value = (port & 1) ? c.count : c.address;
    const bool high = highByteNext_;
    highByteNext_ = !highByteNext_;
    return static_cast<uint8_t>(high ? value >> 8 : value);
  }
  if (port == dma::kStatus) {  // terminal counts; reading clears them
    uint8_t status = 0;
    for (int i = 0; i < kChannels; ++i) {
      if (channels_[i].terminalCount) status |= static_cast<uint8_t>(1 << i);
      channels_[i].terminalCount = false;
    }
    return status;
  }
  if (const int c = ChannelOfPage(port); c >= 0) return channels_[c].page;
  return 0xFF;
}

void Dma8237::Out(uint16_t port, uint8_t value) {
  if (port < dma::kStatus) {
    Channel& c = channels_[port / 2];
    uint16_t& base = (port & 1) ? c.baseCount : c.baseAddress;
    // Low byte first: 34h then 12h gives 1234h. Programs clear the flip-flop beforehand so that
    // the halves do not swap.
    base = highByteNext_ ? static_cast<uint16_t>((base & 0x00FF) | value << 8)
                         : static_cast<uint16_t>((base & 0xFF00) | value);
    highByteNext_ = !highByteNext_;
    // Writing the base register also loads the current one.
    c.address = c.baseAddress;
    c.count = c.baseCount;
    return;
  }
  if (const int c = ChannelOfPage(port); c >= 0) {
    channels_[c].page = value;
    return;
  }
  switch (port) {
    case dma::kSingleMask:
      channels_[value & 3].masked = (value & dma::kMaskChannel) != 0;
      break;
    case dma::kMode:
      channels_[value & 3].mode = value;
      break;
    case dma::kClearFlipFlop:
      highByteNext_ = false;
      break;
    case dma::kMasterClear:
      highByteNext_ = false;
      for (Channel& c : channels_) c.masked = true;
      break;
    case dma::kClearMasks:
      for (Channel& c : channels_) c.masked = false;
      break;
    case dma::kWriteMasks:
      // One bit per channel: 0Eh opens channel 0 and masks the other three.
      for (int i = 0; i < kChannels; ++i) channels_[i].masked = (value >> i & 1) != 0;
      break;
    default:
      break;
  }
}

uint32_t Dma8237::LinearAddress(int channel) const {
  const Channel& c = channels_[channel];
  return static_cast<uint32_t>(c.page) << 16 | c.address;
}

// The count register holds the length minus one. With address FFF0h, count 00FFh and 512 bytes
// wanted, the first stretch is 16 bytes up to the page end; the address wraps to 0 and the second
// stretch is the remaining 240. A single transfer then ends with 256 bytes read.
size_t Dma8237::Read(int channel, uint8_t* out, size_t count) {
  Channel& c = channels_[channel & 3];
  size_t done = 0;
  while (done < count && !c.masked) {
    // A stretch up to the terminal count or the end of the 64 KiB page,
    // where the address wraps as on the real chip.
    const size_t stretch = std::min({count - done, size_t{c.count} + 1, size_t{0x10000} - c.address});
    const uint8_t* bytes = machine_.Memory().Linear(LinearAddress(channel & 3), static_cast<uint32_t>(stretch));
    if (bytes != nullptr) {
      std::memcpy(out + done, bytes, stretch);
    } else {
      // The stretch is not available as one block, so it is fetched byte by byte, with FFh for
      // addresses that have no memory.
      for (size_t i = 0; i < stretch; ++i) {
        const uint8_t* byte = machine_.Memory().Linear(LinearAddress(channel & 3) + static_cast<uint32_t>(i), 1);
        out[done + i] = byte != nullptr ? *byte : 0xFF;
      }
    }
    done += stretch;
    c.address = static_cast<uint16_t>(c.address + stretch);
    const bool terminal = stretch == size_t{c.count} + 1;
    // At the terminal count this wraps to FFFFh, as the register is one less than the length.
    c.count = static_cast<uint16_t>(c.count - stretch);
    if (!terminal) continue;
    c.terminalCount = true;
    // An auto-initialised channel starts over within the same call, so a looping buffer can fill
    // any request; otherwise masking ends the loop.
    if (c.mode & dma::kAutoInitialise) {
      c.address = c.baseAddress;
      c.count = c.baseCount;
    } else {
      c.masked = true;
    }
  }
  return done;
}

void Int4Bh(Registers& regs) {
  Dma8237* controller = Machine::Exists() ? Machine::Current().FindDevice<Dma8237>() : nullptr;
  const bool known = regs.ax == dma::kDisableTranslation || regs.ax == dma::kEnableTranslation;
  // The checks come before the call, so a missing controller is not dereferenced and BX is in
  // range as an index.
  regs.carry = controller == nullptr || !known || regs.bx >= Dma8237::kChannels;
  if (!regs.carry) controller->SetTranslationDisabled(regs.bx, regs.ax == dma::kDisableTranslation);
}

}  // namespace platform
