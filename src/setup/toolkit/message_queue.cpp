#include "setup/toolkit/message_queue.h"

#include "platform/machine.h"

namespace {
TSystemMessage* posted = nullptr;
}  // namespace

TSystemMessage::TSystemMessage() { posted = this; }

TSystemMessage::~TSystemMessage() {
  if (posted == this) posted = nullptr;
}

bool PostMessage(const TMessageData& message) { return posted != nullptr && posted->Post(message); }

TMessageData TMessageQueue::Get() {
  for (;;) {
    for (TMessageSource* source : sources_) {
      if (std::optional<TMessageData> message = source->Get()) return *message;
    }
    // Nothing waiting: idle until the next tick or key; the keyboard handler runs meanwhile.
    platform::Machine::Current().WaitForEvent();
  }
}
