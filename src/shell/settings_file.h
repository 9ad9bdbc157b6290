#pragma once
// The settings file the setup program writes: the uint32 magic 3412h, then
// chunks of a four-character tag, an int32 payload length and the payload.

#include <cstdint>
#include <optional>

namespace shell {

inline constexpr uint32_t kSettingsMagic = 0x3412;

// What an "SB__" chunk names: the card's DSP base port, IRQ and DMA channel.
struct SoundCardSettings {
  uint16_t port = 0;
  uint16_t irq = 0;
  uint16_t dmaChannel = 0;
  bool operator==(const SoundCardSettings&) const = default;
};

// The first "SB__" chunk of the file; nothing when the file is missing, its
// magic is wrong, no chunk names a card or the chunks break off first.
std::optional<SoundCardSettings> ReadSoundCardSettings(const char* fileName);

}  // namespace shell
