/*
 * Number fields that read their value from the store once, at construction, step it on key
 * releases while they have the focus, and write it back only in Confirm. Between those two points
 * the store and the shown value may differ. The rate and channel fields share all of this code and
 * differ in their NumberSetting, caption and position.
 */
#include "setup/number_window.h"

#include <algorithm>
#include <string>

#include "setup/toolkit/screen.h"
#include "setup/toolkit/static.h"

namespace {

constexpr int kValueStrip = 50;
constexpr int kValueInset = 8;

// Both settings live in one chunk: the channel count is the byte at offset 0, the rate the two
// bytes after it. Without that chunk the rate shows 11 and the channels 4.
const NumberSetting kRate = {LabelPicture::kRatePrompt, 44, 11, {kMixTag, 1, 2}};
const NumberSetting kChannels = {LabelPicture::kChannelPrompt, 8, 4, {kMixTag, 0, 1}};

// A stored value outside the range is shown at the nearest end of it.
int StoredValue(const NumberSetting& setting, const FileClass& store) {
  int value = setting.fallback;
  // A failed ReadField leaves value alone, so the fallback survives. A stored rate of 60 is shown
  // as 44, and a stored 0 as 1.
  ReadField(store, setting.field, value);
  return std::clamp(value, 1, setting.maximum);
}

}  // namespace

TNumberWindow::TNumberWindow(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width, int height,
                             const NumberSetting& setting, const FileClass& store)
    : TValueWindow(parent, id, std::move(caption), x, y, width, height),
      setting_(setting),
      value_(StoredValue(setting, store)) {
  // The size is read before the picture is moved into the child, because the order in which call
  // arguments are evaluated is not fixed.
  bgi::ImageBlock prompt = LabelImage(setting.prompt);
  const int promptWidth = prompt.Width();
  const int promptHeight = prompt.Height();
  // The picture lands one pixel inside the frame.
  Add<TImageStatic>(id, Caption(), 0, 0, promptWidth, promptHeight, std::move(prompt));
}

std::optional<TMessageData> TNumberWindow::HandleMessage(const TMessageData& message) {
  if (!HasFocus() || message.type != kKeyReleased) return message;
  // Enter is reported as taken without any change here; the sound dialog waits for that answer
  // before it calls Confirm and moves the focus on.
  if (message.value == scan::kEnter) return std::nullopt;
  if (message.value != scan::kUp && message.value != scan::kDown) return message;
  const int wanted = value_ + (message.value == scan::kUp ? 1 : -1);
  // At either end the key is still taken but nothing changes: Up at 44 stays at 44.
  if (wanted >= 1 && wanted <= setting_.maximum) {
    value_ = wanted;
    PaintValue();
  }
  return std::nullopt;
}

void TNumberWindow::Paint() {
  PaintBox(FocusColour());
  PaintValue();
}

void TNumberWindow::PaintValue() const {
  bgi::Graphics& g = Screen();
  g.SetSolidFill(bgi::kLightBlue);
  // The strip is wiped first so that no digit of the old number remains, and it stays one pixel
  // inside the frame. With Right() at 599 it covers columns 549 to 598.
  g.Bar(Right() - kValueStrip, Top() + 1, Right() - 1, Bottom() - 1);
  g.SetTextJustify(bgi::kRightText, bgi::kBottomText);
  g.SetColor(bgi::kBlack);
  g.OutTextXY(Right() - kValueInset, Bottom() - kValueInset, std::to_string(value_));
}

void TNumberWindow::Confirm(FileClass& store) const { StoreField(store, setting_.field, value_); }

TRateWindow::TRateWindow(TWindow* parent, const FileClass& store)
    : TNumberWindow(parent, 3, "Please Keyin Rate : ", 250, 145, 350, 32, kRate, store) {}

TChannelWindow::TChannelWindow(TWindow* parent, const FileClass& store)
    : TNumberWindow(parent, 4, "Please KeyIn Channel : ", 250, 220, 350, 32, kChannels, store) {}
