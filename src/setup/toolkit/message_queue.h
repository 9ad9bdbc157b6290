#pragma once

#include <optional>
#include <vector>

#include "setup/toolkit/message_ring.h"

// Something the application takes messages from.
class TMessageSource {
 public:
  virtual ~TMessageSource() = default;
  virtual std::optional<TMessageData> Get() = 0;
};

// Messages posted by the program itself: commands of controls, quit, answers. One at a time
// exists; controls post through PostMessage.
class TSystemMessage : public TMessageSource {
 public:
  TSystemMessage();
  ~TSystemMessage() override;
  TSystemMessage(const TSystemMessage&) = delete;
  TSystemMessage& operator=(const TSystemMessage&) = delete;

  bool Post(const TMessageData& message) { return ring_.Post(message); }
  std::optional<TMessageData> Get() override { return ring_.Get(); }

 private:
  MessageRing ring_;
};

// Posts to the program's posted-message queue; false when there is none or it is full.
bool PostMessage(const TMessageData& message);

// The application's message source: asks its sources in order, waiting until one has a message.
class TMessageQueue {
 public:
  void AddSource(TMessageSource& source) { sources_.push_back(&source); }
  TMessageData Get();

 private:
  std::vector<TMessageSource*> sources_;
};
