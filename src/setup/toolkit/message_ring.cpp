/*
 * Queues messages first in, first out; equal indices mean empty, so one slot stays free and ten
 * messages fill it.
 */
#include "setup/toolkit/message_ring.h"

bool MessageRing::Post(const TMessageData& message) {
  const int next = (tail_ + 1) % kSlots;
  if (next == head_) return false;
  slots_[tail_] = message;
  tail_ = next;
  return true;
}

std::optional<TMessageData> MessageRing::Get() {
  if (head_ == tail_) return std::nullopt;
  const TMessageData message = slots_[head_];
  head_ = (head_ + 1) % kSlots;
  return message;
}
