#pragma once

#include <array>
#include <cstdint>

#include "setup/file_class.h"

inline constexpr char kSettingsFile[] = "Setup.ini";
inline constexpr std::int32_t kSettingsMagic = 0x3412;

inline constexpr std::uint32_t kVideoTag = MakeTag("Vide");
inline constexpr std::uint32_t kSoundBlasterTag = MakeTag("SB__");
inline constexpr std::uint32_t kMixTag = MakeTag("MIX ");

// A chunk's first confirmation starts from these payloads, so its other fields hold the
// defaults rather than anything undefined: port 220h, IRQ 7, DMA 1; 4 channels at 11 kHz.
inline constexpr std::array<std::uint8_t, 4> kVideoBlank = {'V', 'G', 'A', ' '};
inline constexpr std::array<std::uint8_t, 6> kSoundBlasterBlank = {0x20, 0x02, 0x07, 0x00, 0x01, 0x00};
inline constexpr std::array<std::uint8_t, 3> kMixBlank = {0x04, 0x0B, 0x00};

// A little-endian field of a chunk, or nothing when the chunk is missing or too short for it.
struct ChunkField {
  std::uint32_t tag;
  std::size_t offset;
  std::size_t width;  // 1 or 2 bytes
};

bool ReadField(const FileClass& store, const ChunkField& field, int& value);
void StoreField(FileClass& store, const ChunkField& field, int value);
