#include "setup/setup_sound_dialog.h"

#include "setup/bgi/surface.h"
#include "setup/number_window.h"
#include "setup/radio_list_window.h"
#include "setup/toolkit/button.h"

TSetupSoundDialog::TSetupSoundDialog(TWindow* parent, FileClass& store)
    : TWindow(parent, "Sound Blaster", 0, 0, bgi::kScreenWidth, bgi::kScreenHeight), store_(store) {
  Add<TOutPortWindow>(store);
  Add<TIRQWindow>(store);
  Add<TDMAWindow>(store);
  Add<TRateWindow>(store);
  Add<TChannelWindow>(store);
  Add<TButton>(static_cast<std::int16_t>(kCancel), " Cancel ", 320, 300, 150, 30);
  Add<TButton>(static_cast<std::int16_t>(kOk), "   OK   ", 320, 370, 150, 30);
}

void TSetupSoundDialog::TakeFocus() { Child(kPortList).TakeFocus(); }

void TSetupSoundDialog::Activate(int index) { MoveFocus(Child(index)); }

std::optional<TMessageData> TSetupSoundDialog::HandleMessage(const TMessageData& message) {
  const int focused = IndexOf(Focus());
  if (!TWindow::HandleMessage(message)) {
    // A list or field took the Enter: that one value is confirmed, and the focus moves on,
    // from the channel field back to the port list.
    if (IsRelease(message, scan::kEnter) && focused >= kPortList && focused <= kChannelField) {
      static_cast<const TValueWindow&>(Child(focused)).Confirm(store_);
      Activate(focused == kChannelField ? kPortList : focused + 1);
    }
    return std::nullopt;
  }
  const bool onButton = focused == kCancel || focused == kOk;
  if (IsRelease(message, scan::kEsc) || IsCommand(message, kOk)) {
    Close();
  } else if (onButton && (IsRelease(message, scan::kUp) || IsRelease(message, scan::kDown))) {
    Child(kCancel).TakeFocus();
    if (IsRelease(message, scan::kDown)) Child(kOk).TakeFocus();
    Child(kCancel).Redraw();
    Child(kOk).Redraw();
  } else if (IsRelease(message, scan::kTab) && focused >= 0) {
    // Tab walks every control, the two buttons included.
    Activate((focused + 1) % ChildCount());
  } else if (IsCommand(message, kCancel)) {
    Activate(kPortList);
  }
  // Whatever no control wanted ends here.
  return std::nullopt;
}
