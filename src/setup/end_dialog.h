#pragma once

#include "setup/bgi/image_block.h"
#include "setup/toolkit/message_queue.h"
#include "setup/toolkit/window.h"

// Asks whether the changed values are to be saved: the question as a picture, and beside it
// the letter being pressed. Y released answers yes, N released answers no.
class TEndDialog : public TWindow {
 public:
  TEndDialog();

  std::optional<TMessageData> HandleMessage(const TMessageData& message) override;
  void Paint() override;
  // Shows the question and waits for the answer.
  bool Execute(TMessageQueue& messages);

 private:
  bgi::ImageBlock question_;
  bgi::ImageBlock yes_;
  bgi::ImageBlock no_;
  const bgi::ImageBlock* letter_ = nullptr;
};
