/*
 * Draws stored bitmaps and filled rectangles, and lights lamps from a published number. Each view
 * with data of its own passes it through a single Fields template used for both reading and
 * writing, base part first, so the two directions cannot drift apart in order. The lamps also
 * share state through the event they receive: each one that lights lowers the number the next one
 * sees.
 */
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

StillView::StillView(const Rect& rect, const Bitmap& picture) : GameView(rect), picture_(picture) {}

void StillView::Draw(DrawTarget&) { picture_.DrawAt(0, 0); }

template <class Self, class IO>
void StillView::Fields(Self& self, IO& io) {
  StreamBase<GameView>(self, io);
  io.Member(self.picture_, "picture");
}

void StillView::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void StillView::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Object* StillView::Clone() const { return new StillView(*this); }

FillRectView::FillRectView(const Rect& rect, int32_t colour) : GameView(rect), colour_(colour) {}

void FillRectView::Draw(DrawTarget&) {
  DrawTarget::FillRect(0, 0, width_, height_, static_cast<uint8_t>(colour_ & 0xFF));
}

template <class Self, class IO>
void FillRectView::Fields(Self& self, IO& io) {
  StreamBase<GameView>(self, io);
  io.Field(self.colour_, "colour");
}

void FillRectView::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void FillRectView::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Object* FillRectView::Clone() const { return new FillRectView(*this); }

ToggleView::ToggleView(const Rect& rect, const Bitmap& off, const Bitmap& on, int32_t threshold)
    : GameView(rect), threshold_(threshold), offPicture_(off), onPicture_(on) {
  mask_ |= kBroadcastKind;
}

void ToggleView::Draw(DrawTarget&) { (lit_ != 0 ? onPicture_ : offPicture_).DrawAt(0, 0); }

// With thresholds of 100 each and a published 250, the first lamp lights and leaves 150, the
// second leaves 50 and the third goes dark. The result therefore depends on the order in which
// lamps receive the event.
void ToggleView::OnBroadcast(BroadcastEvent* event) {
  if (event->code != MessageCode::ValueChanged) {
    return;
  }
  int32_t* value = event->PeekInt32();
  const bool wasLit = lit_ != 0;
  // The test for a positive value keeps a lamp with threshold 0 dark once nothing is left.
  if (value != nullptr && *value > 0 && *value >= threshold_) {
    // Each lamp of a row takes its share, so the row counts the thresholds.
    *value -= threshold_;
    lit_ = 1;
  } else {
    lit_ = 0;
  }
  // Only a real change on a displayed lamp sets the state again.
  if (wasLit != (lit_ != 0) && TestState(Displayed)) {
    SetState(Displayed, true);
  }
}

template <class Self, class IO>
void ToggleView::Fields(Self& self, IO& io) {
  StreamBase<GameView>(self, io);
  io.Field(self.threshold_, "threshold");
  io.Field(self.lit_, "lit");
  io.Member(self.offPicture_, "offPicture");
  io.Member(self.onPicture_, "onPicture");
}

void ToggleView::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void ToggleView::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Object* ToggleView::Clone() const {
  // Lamps cannot be cloned, unlike the other views here.
  PRECONDITION(false);
  return NILOBJECT;
}

TranslucentView::TranslucentView(const Rect& rect) : GameView(rect) { state_ &= ~uint32_t{Shown}; }

Object* TranslucentView::Clone() const { return new TranslucentView(*this); }
