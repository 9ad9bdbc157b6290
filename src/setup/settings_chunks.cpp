/*
 * Converts between plain integers and the little-endian fields inside the store's chunks.
 */
#include "setup/settings_chunks.h"

#include <span>

namespace {

// Any tag other than the two sound tags gets the video payload.
std::span<const std::uint8_t> BlankFor(std::uint32_t tag) {
  if (tag == kSoundBlasterTag) return kSoundBlasterBlank;
  if (tag == kMixTag) return kMixBlank;
  return kVideoBlank;
}

}  // namespace

bool ReadField(const FileClass& store, const ChunkField& field, int& value) {
  const DataNote* note = store.Find(field.tag);
  // On failure value stays untouched, and callers rely on that to keep their fallback.
  if (note == nullptr || note->payload.size() < field.offset + field.width) return false;
  value = note->payload[field.offset];
  // Bytes 20h 02h give 0220h. Two-byte fields are signed, so FFh FFh reads as -1; one-byte fields
  // read as 0 to 255.
  if (field.width == 2) value = static_cast<std::int16_t>(value | note->payload[field.offset + 1] << 8);
  return true;
}

void StoreField(FileClass& store, const ChunkField& field, int value) {
  const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
  // Only width bytes are passed on, so a one-byte field drops the high byte.
  store.Store(field.tag, BlankFor(field.tag), field.offset, std::span<const std::uint8_t>(bytes, field.width));
}
