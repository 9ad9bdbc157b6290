#include "kernel/views.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "graphics/draw_target.h"
#include "kernel/packets.h"

REPORT_SOURCE("TOGGLEVW");

REGISTER_STREAMABLE(StillView);
REGISTER_STREAMABLE(FillRectView);
REGISTER_STREAMABLE(ToggleView);
REGISTER_STREAMABLE(TranslucentView);

StillView::StillView(const Rect& rect, const Bitmap& picture) : GameView(rect), picture(picture) {}

void StillView::Draw(DrawTarget&) { picture.DrawAt(0, 0); }

void StillView::ReadFrom(ObjectInput& in) {
  GameView::ReadFrom(in);
  in.Member(picture, "picture");
}

void StillView::WriteTo(ObjectOutput& out) const {
  GameView::WriteTo(out);
  out.Member(picture, "picture");
}

Object* StillView::Clone() const { return new StillView(*this); }

FillRectView::FillRectView(const Rect& rect, int32_t colour) : GameView(rect), colour(colour) {}

void FillRectView::Draw(DrawTarget&) { DrawTarget::FillRect(0, 0, width, height, static_cast<uint8_t>(colour & 0xFF)); }

void FillRectView::ReadFrom(ObjectInput& in) {
  GameView::ReadFrom(in);
  in.Field(colour, "colour");
}

void FillRectView::WriteTo(ObjectOutput& out) const {
  GameView::WriteTo(out);
  out.Field(colour, "colour");
}

Object* FillRectView::Clone() const { return new FillRectView(*this); }

ToggleView::ToggleView(const Rect& rect, const Bitmap& off, const Bitmap& on, int32_t threshold)
    : GameView(rect), threshold(threshold), offPicture(off), onPicture(on) {
  mask |= kBroadcastKind;
}

void ToggleView::Draw(DrawTarget&) { (lit != 0 ? onPicture : offPicture).DrawAt(0, 0); }

void ToggleView::OnBroadcast(BroadcastEvent* event) {
  if (event->code != MessageCode::ValueChanged) {
    return;
  }
  int32_t* value = event->PeekInt32();
  const bool wasLit = lit != 0;
  if (value != nullptr && *value > 0 && *value >= threshold) {
    // Each lamp of a row takes its share, so the row counts the thresholds.
    *value -= threshold;
    lit = 1;
  } else {
    lit = 0;
  }
  if (wasLit != (lit != 0) && TestState(Displayed)) {
    SetState(Displayed, true);
  }
}

void ToggleView::ReadFrom(ObjectInput& in) {
  GameView::ReadFrom(in);
  in.Field(threshold, "threshold");
  in.Field(lit, "lit");
  in.Member(offPicture, "offPicture");
  in.Member(onPicture, "onPicture");
}

void ToggleView::WriteTo(ObjectOutput& out) const {
  GameView::WriteTo(out);
  out.Field(threshold, "threshold");
  out.Field(lit, "lit");
  out.Member(offPicture, "offPicture");
  out.Member(onPicture, "onPicture");
}

Object* ToggleView::Clone() const {
  PRECONDITION(false);
  return NILOBJECT;
}

TranslucentView::TranslucentView(const Rect& rect) : GameView(rect) { state &= ~uint32_t{Shown}; }

Object* TranslucentView::Clone() const { return new TranslucentView(*this); }
