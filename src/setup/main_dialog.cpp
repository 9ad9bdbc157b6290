/*
 * Runs the main menu and the dialogs opened from it. Messages go to the base window first; arrows,
 * Esc and button commands are acted on here if they come back untaken and no dialog was open. A
 * closing dialog returns the focus to the button that had it, unless the sound dialog asks for the
 * card dialog next.
 */
#include "setup/main_dialog.h"

#include "setup/labels.h"
#include "setup/setup_sound_dialog.h"
#include "setup/sound_dialog.h"
#include "setup/toolkit/button.h"
#include "setup/toolkit/message_queue.h"
#include "setup/video_dialog.h"

MainDialog::MainDialog(FileClass& store) : TWindow("Setup"), store_(store) {
  // Added from top to bottom as children 0 to 2, an order the arrow keys and DialogOpen rely on.
  Add<TImageButton>(kVideoCommand, "Video", 220, 100, 150, 30, LabelImage(LabelPicture::kVideoCard));
  Add<TImageButton>(kSoundCommand, "Sound", 220, 180, 150, 30, LabelImage(LabelPicture::kSoundCard));
  Add<TImageButton>(kExitCommand, "Exit", 220, 260, 150, 30, LabelImage(LabelPicture::kLeave));
  Child(0).TakeFocus();
}

template <class Dialog>
void MainDialog::Open() {
  // Remembered before the new dialog takes the focus.
  returnFocus_ = Focus();
  Dialog& dialog = Add<Dialog>(store_);
  dialog.TakeFocus();
  if (returnFocus_ != nullptr) returnFocus_->Redraw();
  dialog.Show();
}

std::optional<TMessageData> MainDialog::HandleMessage(const TMessageData& message) {
  // Read before the base class runs, so an Esc that closes a dialog does not also quit the
  // program.
  const bool dialogWasOpen = DialogOpen();
  std::optional<TMessageData> untaken = TWindow::HandleMessage(message);
  if (!untaken || dialogWasOpen) return untaken;

  const int focused = IndexOf(Focus());
  if (IsRelease(message, scan::kUp) || IsRelease(message, scan::kDown)) {
    // Up from button 0 gives -1 and Down from button 2 gives 3; both are swallowed without moving.
    const int next = focused + (IsRelease(message, scan::kUp) ? -1 : 1);
    if (focused >= 0 && next >= 0 && next < kButtons) MoveFocus(Child(next));
    return std::nullopt;
  }
  if (IsRelease(message, scan::kEsc) || IsCommand(message, kExitCommand)) {
    PostMessage({kQuit, 0});
    return std::nullopt;
  }
  if (IsCommand(message, kVideoCommand)) {
    Open<TVideoDialog>();
    return std::nullopt;
  }
  if (IsCommand(message, kSoundCommand)) {
    Open<TSoundDialog>();
    return std::nullopt;
  }
  return untaken;
}

TWindow* MainDialog::ControlAt(int x, int y) {
  if (!DialogOpen()) return TWindow::ControlAt(x, y);
  // The buttons are the first three children, so an open dialog is the last.
  TWindow& dialog = Child(ChildCount() - 1);
  return dialog.Contains(x, y) ? dialog.ControlAt(x, y) : nullptr;
}

void MainDialog::ChildClosed(TWindow& child) {
  const auto* sound = dynamic_cast<const TSoundDialog*>(&child);
  // returnFocus_ is left alone here, so closing the card dialog still leads back to the menu
  // button.
  if (sound != nullptr && sound->WantsCardDialog()) {
    TSetupSoundDialog& card = Add<TSetupSoundDialog>(store_);
    card.TakeFocus();
    card.Show();
    return;
  }
  if (returnFocus_ != nullptr) returnFocus_->TakeFocus();
  Redraw();
}
