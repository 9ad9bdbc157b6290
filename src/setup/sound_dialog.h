#pragma once

#include "setup/file_class.h"
#include "setup/toolkit/list_box.h"

// No sound or a Sound Blaster. Choosing the card closes this list and asks for the card
// dialog; choosing no sound drops the card's chunks.
class TSoundDialog : public TListBox {
 public:
  static constexpr int kNoSound = 0;
  static constexpr int kSoundBlaster = 1;

  TSoundDialog(TWindow* parent, FileClass& store);

  std::optional<TMessageData> HandleMessage(const TMessageData& message) override;
  bool WantsCardDialog() const { return wantsCard_; }

 private:
  FileClass& store_;
  bool wantsCard_ = false;
};
