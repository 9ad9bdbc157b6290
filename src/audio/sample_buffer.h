#pragma once

#include <cstdint>
#include <vector>

// A whole sample file in memory, shared by every track that plays it; the
// last track to let go frees it. The count changes by single increments and
// decrements, which an interrupt cannot split.
class SampleBuffer {
 public:
  static constexpr uint32_t kHeaderSize = 44;

  explicit SampleBuffer(std::vector<uint8_t> file) : file_(std::move(file)) {}
  SampleBuffer(const SampleBuffer&) = delete;
  SampleBuffer& operator=(const SampleBuffer&) = delete;

  // Stands in for every sound when there is no sound card; never freed.
  static SampleBuffer* Empty();

  SampleBuffer* Share() {
    ++count_;
    return this;
  }
  void Release();
  int32_t Count() const { return count_; }

  // Header fields at their fixed offsets (0 past the end of a short file).
  uint32_t Read32(uint32_t offset) const;
  uint16_t Read16(uint32_t offset) const;
  // The samples: from the header's end for the header's data size, but never
  // past the end of the file.
  uint32_t DataBegin() const;
  uint32_t DataEnd() const;
  const uint8_t* Bytes() const { return file_.data(); }

 private:
  int32_t count_ = 1;
  std::vector<uint8_t> file_;
};
