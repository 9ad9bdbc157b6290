/*
 * Counts the users of a sample file held in memory and reads its little-endian header to find
 * where the samples lie.
 */
#include "audio/sample_buffer.h"

#include <algorithm>

SampleBuffer* SampleBuffer::Empty() {
  // A zeroed header has data size 0, so DataBegin and DataEnd both answer 44.
  static SampleBuffer empty{std::vector<uint8_t>(kHeaderSize, 0)};
  return &empty;
}

void SampleBuffer::Release() {
  if (--count_ == 0 && this != Empty()) delete this;
}

uint32_t SampleBuffer::Read32(uint32_t offset) const {
  return static_cast<uint32_t>(Read16(offset)) | static_cast<uint32_t>(Read16(offset + 2)) << 16;
}

uint16_t SampleBuffer::Read16(uint32_t offset) const {
  auto byte = [&](uint32_t at) -> uint32_t { return at < file_.size() ? file_[at] : 0; };
  return static_cast<uint16_t>(byte(offset) | byte(offset + 1) << 8);
}

uint32_t SampleBuffer::DataBegin() const {
  return std::min<uint32_t>(kHeaderSize, static_cast<uint32_t>(file_.size()));
}

uint32_t SampleBuffer::DataEnd() const {
  // A size of 2^31 or more turns negative here and counts as no data.
  const auto dataSize = static_cast<int32_t>(Read32(40));
  const uint64_t end = DataBegin() + static_cast<uint64_t>(std::max(dataSize, 0));
  return static_cast<uint32_t>(std::min<uint64_t>(end, file_.size()));
}
