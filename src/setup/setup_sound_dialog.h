#pragma once

#include "setup/file_class.h"
#include "setup/toolkit/window.h"

// The sound card's settings: port, IRQ and DMA lists, rate and channel fields, and the
// " Cancel " and "   OK   " buttons, in focus order.
class TSetupSoundDialog : public TWindow {
 public:
  static constexpr int kPortList = 0;
  static constexpr int kChannelField = 4;
  static constexpr int kCancel = 5;
  static constexpr int kOk = 6;

  TSetupSoundDialog(TWindow* parent, FileClass& store);

  // The dialog gives its focus to the port list.
  void TakeFocus() override;
  std::optional<TMessageData> HandleMessage(const TMessageData& message) override;

 private:
  void Activate(int index);

  FileClass& store_;
};
