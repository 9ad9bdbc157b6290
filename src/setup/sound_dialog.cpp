/*
 * Lets the list box handle each message first, then acts on its answer: an Enter it took settles
 * the choice, an Esc it passed on closes the list with the store unchanged.
 */
#include "setup/sound_dialog.h"

#include "setup/settings_chunks.h"

TSoundDialog::TSoundDialog(TWindow* parent, FileClass& store)
    : TListBox(parent, 0, "Sound", 220, 80, 200, 310, {" No Sound ", " Sound Blaster "}), store_(store) {
  // Whatever the payload holds, an "SB__" chunk means a card was set up before.
  Select(store.Find(kSoundBlasterTag) != nullptr ? kSoundBlaster : kNoSound);
}

std::optional<TMessageData> TSoundDialog::HandleMessage(const TMessageData& message) {
  // Without the focus the list swallows everything, which below would look like an Enter it had
  // taken.
  if (!HasFocus()) return TListBox::HandleMessage(message);
  const std::optional<TMessageData> untaken = TListBox::HandleMessage(message);
  if (!untaken && IsRelease(message, scan::kEnter)) {
    if (Selected() == kSoundBlaster) {
      // Only the wish is recorded; the chunk itself appears once a value is confirmed in the card
      // dialog.
      wantsCard_ = true;
    } else {
      store_.Remove(kSoundBlasterTag);
      store_.Remove(kMixTag);
    }
    Close();
  } else if (untaken && IsRelease(message, scan::kEsc)) {
    Close();
    return std::nullopt;
  }
  return untaken;
}
