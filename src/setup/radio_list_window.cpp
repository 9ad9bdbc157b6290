/*
 * Lists of radio buttons for port, IRQ and DMA, built from parallel tables of texts and values.
 * The constructor turns the stored value into an entry index, keys and clicks move that index, and
 * Confirm turns it back into a value for the store. Each entry's own mark has to agree with
 * marked_, so both change together.
 */
#include "setup/radio_list_window.h"

namespace {

constexpr int kEntryPitch = 25;
constexpr int kEntryHeight = 20;

// Text and value are matched by position, so each pair of tables needs the same length and order.
constexpr const char* kPortTexts[] = {" 210h ", " 220h ", " 230h ", " 240h ", " 250h ", " 260h "};
constexpr int kPortValues[] = {0x210, 0x220, 0x230, 0x240, 0x250, 0x260};
constexpr const char* kIrqTexts[] = {" IRQ  2 ", " IRQ  3 ", " IRQ  5 ", " IRQ  7 ", " IRQ 10 "};
constexpr int kIrqValues[] = {2, 3, 5, 7, 10};
constexpr const char* kDmaTexts[] = {" DMA 0 ", " DMA 1 ", " DMA 3 "};
constexpr int kDmaValues[] = {0, 1, 3};

// The third member is an index, not a value: entry 1 is port 220h, entry 3 is IRQ 7 and entry 1 is
// DMA 1. These match the defaults in kSoundBlasterBlank; if they differed, confirming one list
// would store values for the others that were not on the screen.
const RadioChoices kPortChoices = {kPortTexts, kPortValues, 1, {kSoundBlasterTag, 0, 2}};
const RadioChoices kIrqChoices = {kIrqTexts, kIrqValues, 3, {kSoundBlasterTag, 2, 2}};
const RadioChoices kDmaChoices = {kDmaTexts, kDmaValues, 1, {kSoundBlasterTag, 4, 2}};

// The stored value's entry; a missing chunk, or a value the list does not offer, shows the default.
int StoredIndex(const RadioChoices& choices, const FileClass& store) {
  int value = 0;
  if (ReadField(store, choices.field, value)) {
    for (std::size_t i = 0; i < choices.values.size(); ++i) {
      if (choices.values[i] == value) return static_cast<int>(i);
    }
  }
  return choices.defaultIndex;
}

}  // namespace

TRadioListWindow::TRadioListWindow(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width,
                                   int height, const RadioChoices& choices, const FileClass& store)
    : TValueWindow(parent, id, std::move(caption), x, y, width, height),
      choices_(choices),
      marked_(StoredIndex(choices, store)) {
  for (std::size_t i = 0; i < choices_.texts.size(); ++i) {
    const int index = static_cast<int>(i);
    // The child index doubles as the entry index, here and in Entry(), which casts without a
    // check. A child of another kind would break that cast and the ChildCount() limit used for the
    // keys. Entry 3 sits 75 pixels down.
    Add<TRadioButton>(static_cast<std::int16_t>(index), choices_.texts[i], 5, kEntryPitch * index, width, kEntryHeight)
        .SetMarked(index == marked_);
  }
}

std::optional<TMessageData> TRadioListWindow::HandleMessage(const TMessageData& message) {
  if (!HasFocus() || message.type != kKeyReleased) return message;
  // Taken without a change, which tells the owning dialog to confirm this list.
  if (message.value == scan::kEnter) return std::nullopt;
  if (message.value != scan::kUp && message.value != scan::kDown) return message;
  const int wanted = marked_ + (message.value == scan::kUp ? -1 : 1);
  // The mark stops at the first and last entry instead of wrapping round.
  if (wanted >= 0 && wanted < ChildCount()) {
    // The old entry is cleared and repainted while marked_ still points to it; changing the index
    // first would leave two marks on the screen.
    Entry(marked_).SetMarked(false);
    Entry(marked_).Paint();
    marked_ = wanted;
    Entry(marked_).SetMarked(true);
    Entry(marked_).Paint();
  }
  return std::nullopt;
}

void TRadioListWindow::Paint() { PaintBox(FocusColour()); }

bool TRadioListWindow::Click(int x, int y) {
  for (int i = 0; i < ChildCount(); ++i) {
    if (!Child(i).Contains(x, y)) continue;
    if (i != marked_) {
      Entry(marked_).SetMarked(false);
      Entry(marked_).Paint();
      marked_ = i;
      Entry(marked_).SetMarked(true);
      Entry(marked_).Paint();
    }
    // An entry that is already marked also answers true, so clicking it still leads to the Enter
    // that confirms it. A click that hits no entry answers false and only moves the focus.
    return true;
  }
  return false;
}

// The value is stored, not the index: the third port entry writes 0x230.
void TRadioListWindow::Confirm(FileClass& store) const { StoreField(store, choices_.field, choices_.values[marked_]); }

TOutPortWindow::TOutPortWindow(TWindow* parent, const FileClass& store)
    : TRadioListWindow(parent, 0, "OutPort", 50, 40, 150, 160, kPortChoices, store) {}

TIRQWindow::TIRQWindow(TWindow* parent, const FileClass& store)
    : TRadioListWindow(parent, 1, "IRQ", 50, 270, 150, 130, kIrqChoices, store) {}

TDMAWindow::TDMAWindow(TWindow* parent, const FileClass& store)
    : TRadioListWindow(parent, 2, "DMA", 250, 40, 150, 75, kDmaChoices, store) {}
