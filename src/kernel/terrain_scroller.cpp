/*
 * Wraps a component and scrolls the play field to keep it within a margin box in the window. Moves
 * go on to the inner component and are also added to the current slot of a ring of recent steps.
 * Each step uses that ring to choose and adjust a margin box, scrolls by the overshoot, then opens
 * the next slot.
 */
#include "kernel/terrain_scroller.h"

#include <algorithm>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/packets.h"
#include "kernel/playground.h"

REGISTER_STREAMABLE(TerrainScroller);

namespace {

template <class IO, class R>
void RectFields(IO& io, R& r, const char* x0, const char* y0, const char* x1, const char* y1) {
  io.Field(r.x0, x0);
  io.Field(r.y0, y0);
  io.Field(r.x1, x1);
  io.Field(r.y1, y1);
}

// Pulls the margin box against the recent motion s on one axis, but never
// narrower than the component and never more than `ticks` past its place.
void PullMargins(int32_t s, int32_t& v0, int32_t& v1, int32_t p, int32_t w, int32_t ticks) {
  // With v0 100, v1 200, p 150, w 20, s 60 and 2 ticks, v1 falls to 140 but is held at 168. The
  // component then ends 2 pixels past the margin, so the window gains on it gradually.
  if (s > 0) {
    v1 -= s;
    v1 = std::max(v1, v0 + w);
    v1 = std::max(v1, p + w - ticks);
  } else if (s < 0) {
    v0 -= s;
    v0 = std::min(v0, v1 - w);
    v0 = std::min(v0, p + ticks);
  }
}

// Eases a resting component back inside the margins, `ticks` pixels a packet.
void EaseMargins(int32_t& v0, int32_t& v1, int32_t p, int32_t w, int32_t ticks) {
  // With p + w at 230, v1 at 200 and 2 ticks, the margin becomes 228 and the window moves 2
  // pixels.
  if (p + w > v1) {
    v1 = std::max(v1, p + w - ticks);
  } else if (p < v0) {
    v0 = std::min(v0, p + ticks);
  }
}

// How far the window must move on one axis to bring [p, p + w) inside [v0, v1).
int32_t Overshoot(int32_t p, int32_t w, int32_t v0, int32_t v1) {
  const int32_t d = p - v0;
  // The near edge wins: p 95 with v0 100 gives -5. Otherwise the far edge counts: p 150, w 20 and
  // v1 160 give 10.
  return d > 0 ? std::max(0, p + w - v1) : d;
}

}  // namespace

TerrainScroller::TerrainScroller(GameComponent* inner, const Rect& restMargins, const Rect& movingMargins)
    : GameDecorator(inner),
      restMargins_(restMargins),
      movingMargins_(movingMargins),
      windowPosition_(inner->PeekPosition()),
      size_(inner->PeekSize()) {
  AddOwnMask(kNotifyKind | kTimerKind);
}

TerrainScroller::TerrainScroller(const TerrainScroller& other)
    : GameDecorator(other),
      restMargins_(other.restMargins_),
      movingMargins_(other.movingMargins_),
      windowPosition_(other.windowPosition_),
      size_(other.size_) {}

Object* TerrainScroller::Clone() const { return new TerrainScroller(*this); }

void TerrainScroller::MoveBy(Point delta) {
  inner_->MoveBy(delta);
  history_[stepIndex_].x += delta.x;
  history_[stepIndex_].y += delta.y;
}

void TerrainScroller::MoveTo(Point p) {
  // The position must be read before the move, or the recorded difference would be zero.
  const Point at = inner_->PeekPosition();
  history_[stepIndex_].x += p.x - at.x;
  history_[stepIndex_].y += p.y - at.y;
  inner_->MoveTo(p);
}

void TerrainScroller::OnNotify(NotifyEvent* event) {
  if (event->code == MessageCode::PutAt && event->where != nullptr) {
    MoveTo(*event->where);
    // A placement is followed up at once, as a step of one tick, without waiting for the timer.
    Step(1);
  }
}

void TerrainScroller::OnTimer(TimerEvent* event) { Step(static_cast<int32_t>(event->ticks)); }

void TerrainScroller::Step(int32_t ticks) {
  Point s{};
  for (const Point& h : history_) {
    s.x += h.x;
    s.y += h.y;
  }
  const Point current = history_[stepIndex_];
  Point& p = windowPosition_;
  if (current.x != 0 || current.y != 0) {
    // The sum already holds the current step, so the newest motion weighs double when the margins
    // are pulled.
    s.x += current.x;
    s.y += current.y;
    Rect v = movingMargins_;
    PullMargins(s.x, v.x0, v.x1, p.x, size_.x, ticks);
    PullMargins(s.y, v.y0, v.y1, p.y, size_.y, ticks);
    p.x += current.x;
    p.y += current.y;
    const Point a = Follow(v);
    // Scrolling shifts the component the other way in the window. Only the scroll applied is
    // subtracted, so at the field's edge the component goes on moving within the window.
    p.x -= a.x;
    p.y -= a.y;
  } else if (s.x == 0 && s.y == 0) {
    Rect v = restMargins_;
    EaseMargins(v.x0, v.x1, p.x, size_.x, ticks);
    EaseMargins(v.y0, v.y1, p.y, size_.y, ticks);
    const Point a = Follow(v);
    p.x -= a.x;
    p.y -= a.y;
  }
  stepIndex_ = (stepIndex_ + 1) % kHistory;
  // The slot being reused holds the oldest step and must be cleared, because moves add to it.
  history_[stepIndex_] = {};
}

Point TerrainScroller::Follow(const Rect& v) {
  const Point d{Overshoot(windowPosition_.x, size_.x, v.x0, v.x1), Overshoot(windowPosition_.y, size_.y, v.y0, v.y1)};
  Playground* field = Playground::Current();
  // Without a play field nothing scrolls, and the window position keeps the whole movement.
  return field != nullptr ? field->ScrollBy(d) : Point{};
}

template <class Self, class IO>
void TerrainScroller::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  RectFields(io, self.restMargins_, "restX0", "restY0", "restX1", "restY1");
  RectFields(io, self.movingMargins_, "movingX0", "movingY0", "movingX1", "movingY1");
  // The window position is stored but the motion history is not.
  io.Field(self.windowPosition_.x, "windowX");
  io.Field(self.windowPosition_.y, "windowY");
  io.Field(self.size_.x, "width");
  io.Field(self.size_.y, "height");
}

void TerrainScroller::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void TerrainScroller::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
