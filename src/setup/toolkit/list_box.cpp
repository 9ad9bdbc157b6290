/*
 * A text list that moves its selection on key releases or clicks and repaints at once. Enter is
 * taken without any effect here, which lets a derived dialog recognise it and act on Selected().
 */
#include "setup/toolkit/list_box.h"

#include "setup/toolkit/screen.h"

TListBox::TListBox(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width, int height,
                   std::vector<std::string> entries)
    : TControl(parent, id, std::move(caption), x, y, width, height), entries_(std::move(entries)) {}

void TListBox::Select(int index) {
  // An index outside the list is ignored and the old selection stays.
  if (index >= 0 && index < Count()) selected_ = index;
}

std::optional<TMessageData> TListBox::HandleMessage(const TMessageData& message) {
  if (!HasFocus()) return std::nullopt;
  if (message.type != kKeyReleased) return message;
  if (message.value == scan::kEnter) return std::nullopt;
  if (message.value != scan::kUp && message.value != scan::kDown) return message;
  const int wanted = selected_ + (message.value == scan::kUp ? -1 : 1);
  if (wanted >= 0 && wanted < Count()) {
    selected_ = wanted;
    // Holds for the next Paint only, which then redraws just the texts: the same letters in new
    // colours need no fresh background. Paint sets the flag again, so later calls draw the whole
    // box.
    fullPaint_ = false;
    Paint();
  }
  return std::nullopt;
}

bool TListBox::Click(int, int y) {
  // Rows are 23 pixels apart, so a click 50 pixels below the top picks entry 2. Below the last
  // text the answer is false, and no Enter follows.
  const int entry = (y - Top()) / kEntryPitch;
  if (entry < 0 || entry >= Count()) return false;
  if (entry != selected_) {
    selected_ = entry;
    fullPaint_ = false;
    Paint();
  }
  // Also true for the entry already selected, so clicking it confirms it.
  return true;
}

void TListBox::Paint() {
  bgi::Graphics& g = Screen();
  if (fullPaint_) {
    g.SetFillPattern(kWindowPattern, bgi::kWhite);
    g.Bar(Left(), Top(), Right(), Bottom());
    g.SetColor(bgi::kWhite);
    g.Rectangle(Left(), Top(), Right(), Bottom());
    g.SetSolidFill(bgi::kLightBlue);
    g.Bar(Left() + 1, Top() + 1, Right() - 1, Bottom() - 1);
  }
  fullPaint_ = true;
  g.SetTextJustify(bgi::kCenterText, bgi::kTopText);
  for (int i = 0; i < Count(); ++i) {
    g.SetColor(i == selected_ ? bgi::kWhite : bgi::kBlack);
    g.OutTextXY(Left() + Width() / 2, Top() + kEntryPitch * i, entries_[i]);
  }
}
