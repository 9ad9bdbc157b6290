#pragma once

#include "setup/file_class.h"
#include "setup/toolkit/window.h"

// The first screen: three picture buttons for the video dialog, the sound dialog and leaving.
// The dialogs it opens are its children while they are open.
class MainDialog : public TWindow {
 public:
  static constexpr std::int16_t kVideoCommand = 0x1000;
  static constexpr std::int16_t kSoundCommand = 0x2000;
  static constexpr std::int16_t kExitCommand = 0x3000;
  static constexpr int kButtons = 3;

  explicit MainDialog(FileClass& store);

  std::optional<TMessageData> HandleMessage(const TMessageData& message) override;
  // While a dialog is open, only its controls can be clicked.
  TWindow* ControlAt(int x, int y) override;

 protected:
  void ChildClosed(TWindow& child) override;

 private:
  template <class Dialog>
  void Open();
  bool DialogOpen() const { return ChildCount() > kButtons; }

  FileClass& store_;
  TWindow* returnFocus_ = nullptr;
};
