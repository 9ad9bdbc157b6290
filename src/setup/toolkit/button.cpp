/*
 * Push buttons driven by Enter: the press draws the face sunk, the release posts the command and
 * raises it again. PaintFace draws the box and shadow for both kinds of button, and each Paint
 * then adds its caption or picture, shifted by the same amount as the face.
 */
#include "setup/toolkit/button.h"

#include "setup/toolkit/message_queue.h"
#include "setup/toolkit/screen.h"

namespace {
constexpr int kShadow = 4;
constexpr int kSink = 3;
}  // namespace

std::optional<TMessageData> TButton::HandleMessage(const TMessageData& message) {
  if (!HasFocus()) return message;
  // A held key may repeat the press; that only repaints the sunk face, since the command waits for
  // the release.
  if (IsPress(message, scan::kEnter)) {
    pressed_ = true;
    Paint();
    return std::nullopt;
  }
  if (IsRelease(message, scan::kEnter)) {
    // The command is posted as a message of its own, carrying this button's id, so the owner acts
    // on it later and not inside this call.
    PostMessage({kCommand, Id()});
    pressed_ = false;
    Paint();
    return std::nullopt;
  }
  return message;
}

void TButton::PaintFace() const {
  bgi::Graphics& g = Screen();
  const int left = Left();
  const int top = Top();
  if (pressed_) {
    // The window pattern wipes the raised face and its shadow first, because the sunk face does
    // not cover them. A face on columns 320 to 469 has its shadow out to 473, but sinks to 323 to
    // 472.
    g.SetFillPattern(kWindowPattern, bgi::kWhite);
    g.Bar(left, top, Right() + kShadow, Bottom() + kShadow);
  } else {
    g.SetSolidFill(bgi::kBlack);
    // The shadow is two strips, right and below, each starting 4 pixels in from the corner so that
    // the face seems to float.
    g.Bar(Right() + 1, top + kShadow, Right() + kShadow, Bottom() + kShadow);
    g.Bar(left + kShadow, Bottom() + 1, Right() + kShadow, Bottom() + kShadow);
  }
  const int shift = pressed_ ? kSink : 0;
  g.SetSolidFill(bgi::kLightBlue);
  g.Bar(left + shift, top + shift, Right() + shift, Bottom() + shift);
  g.SetColor(bgi::kWhite);
  g.Rectangle(left + shift, top + shift, Right() + shift, Bottom() + shift);
}

void TButton::Paint() {
  PaintFace();
  bgi::Graphics& g = Screen();
  const int shift = pressed_ ? kSink : 0;
  g.SetTextJustify(bgi::kCenterText, bgi::kMiddleText);
  g.SetColor(HasFocus() ? bgi::kWhite : bgi::kBlack);
  g.OutTextXY(Left() + Width() / 2 + shift, Top() + Height() / 2 + shift, Caption());
}

TImageButton::TImageButton(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width, int height,
                           bgi::ImageBlock picture)
    : TButton(parent, id, std::move(caption), x, y, width, height), picture_(std::move(picture)) {}

void TImageButton::Paint() {
  PaintFace();
  bgi::Graphics& g = Screen();
  // The picture starts one pixel inside the face's white outline, or 4 pixels in when sunk.
  const int offset = pressed_ ? 1 + kSink : 1;
  const int left = Left() + offset;
  const int top = Top() + offset;
  g.PutImage(left, top, picture_);
  g.SetColor(FocusColour());
  // Drawn after the picture because it lies on the picture's own outermost pixels; it is the only
  // part that shows the focus.
  g.Rectangle(left, top, left + picture_.Width() - 1, top + picture_.Height() - 1);
}
