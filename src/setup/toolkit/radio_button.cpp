/*
 * Draws radio entries and takes the Enter press for the focused one. The press only sets pressed_
 * and repaints; every other message goes back untaken. The mark's colour follows marked_, which is
 * not changed here.
 */
#include "setup/toolkit/radio_button.h"

#include "setup/toolkit/screen.h"

namespace {
constexpr int kMarkCentre = 10;
constexpr int kCaptionOffset = 20;
}  // namespace

std::optional<TMessageData> TRadioButton::HandleMessage(const TMessageData& message) {
  if (HasFocus() && IsPress(message, scan::kEnter)) {
    pressed_ = true;
    Paint();
    return std::nullopt;
  }
  return message;
}

void TRadioButton::PaintMark() const {
  bgi::Graphics& g = Screen();
  const int radius = Height() / 2;
  g.SetColor(bgi::kBlack);
  g.SetSolidFill(marked_ ? bgi::kRed : bgi::kWhite);
  // The centre lies two pixels below half the height: with Height() 16 the radius is 8 and the
  // centre Top() + 10.
  g.FillEllipse(Left() + kMarkCentre, Top() + radius + 2, radius, radius);
  g.Circle(Left() + kMarkCentre, Top() + radius + 2, radius);
}

void TRadioButton::Paint() {
  PaintMark();
  bgi::Graphics& g = Screen();
  g.SetTextJustify(bgi::kLeftText, bgi::kMiddleText);
  g.SetColor(marked_ ? bgi::kLightRed : bgi::kRed);
  g.OutTextXY(Left() + kCaptionOffset, Top() + Height() / 2, Caption());
}

TImageRadioButton::TImageRadioButton(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width,
                                     int height, bgi::ImageBlock picture)
    : TRadioButton(parent, id, std::move(caption), x, y, width, height), picture_(std::move(picture)) {}

// The caption is not drawn here, only handed to the base.
void TImageRadioButton::Paint() {
  PaintMark();
  Screen().PutImage(Left() + kCaptionOffset, Top(), picture_);
}
