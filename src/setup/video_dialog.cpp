/*
 * Lets the user pick a video adapter and keeps the choice in the settings store. The constructor
 * selects the entry whose code is stored; releasing Enter stores the selected code and closes,
 * releasing Esc closes without storing.
 */
#include "setup/video_dialog.h"

#include <algorithm>
#include <array>
#include <span>

#include "setup/settings_chunks.h"

namespace {

using VideoCode = std::array<std::uint8_t, 4>;
// Indexed by list entry, so codes and captions must keep the same order and number.
constexpr VideoCode kCodes[] = {{'V', 'G', 'A', ' '}};

// A missing, short or unknown code selects entry 0.
int StoredEntry(const FileClass& store) {
  const DataNote* note = store.Find(kVideoTag);
  if (note == nullptr || note->payload.size() < 4) return 0;
  for (std::size_t i = 0; i < std::size(kCodes); ++i) {
    if (std::equal(kCodes[i].begin(), kCodes[i].end(), note->payload.begin())) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

TVideoDialog::TVideoDialog(TWindow* parent, FileClass& store)
    : TListBox(parent, 0, "Video", 220, 80, 180, 310, {" VGA "}), store_(store) {
  Select(StoredEntry(store));
}

std::optional<TMessageData> TVideoDialog::HandleMessage(const TMessageData& message) {
  if (!HasFocus()) return TListBox::HandleMessage(message);
  const std::optional<TMessageData> untaken = TListBox::HandleMessage(message);
  if (!untaken && IsRelease(message, scan::kEnter)) {
    store_.Store(kVideoTag, kVideoBlank, 0, kCodes[Selected()]);
    Close();
  } else if (untaken && IsRelease(message, scan::kEsc)) {
    Close();
    return std::nullopt;
  }
  return untaken;
}
