#pragma once

#include "platform/machine.h"
#include "setup/toolkit/message_queue.h"

// The keyboard message source: its own handler on the keyboard interrupt (vector 9) turns
// scan codes into key messages. While it is installed no key reaches the BIOS.
class TKeyboard : public TMessageSource {
 public:
  static constexpr int kMaxWaiting = 9;  // a held key cannot flood the queue

  TKeyboard();
  ~TKeyboard() override;
  TKeyboard(const TKeyboard&) = delete;
  TKeyboard& operator=(const TKeyboard&) = delete;

  std::optional<TMessageData> Get() override { return ring_.Get(); }

 private:
  static void Handler();

  MessageRing ring_;
  platform::InterruptVector saved_ = nullptr;
};
