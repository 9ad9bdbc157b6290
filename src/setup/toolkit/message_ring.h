#pragma once

#include <array>
#include <optional>

#include "setup/toolkit/message.h"

// A queue of messages on a ring of 11 slots. The records live in the slots, so posting from an
// interrupt handler never touches the heap. One side posts (moves the tail), one side takes
// (moves the head); each index has a single writer.
class MessageRing {
 public:
  static constexpr int kSlots = 11;

  // False when the ring is full; the message is dropped.
  bool Post(const TMessageData& message);
  std::optional<TMessageData> Get();
  int Waiting() const { return (tail_ - head_ + kSlots) % kSlots; }

 private:
  std::array<TMessageData, kSlots> slots_{};
  int head_ = 0;
  int tail_ = 0;
};
