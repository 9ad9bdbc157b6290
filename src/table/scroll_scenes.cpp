#include "table/scroll_scenes.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/packets.h"

REGISTER_STREAMABLE(ScrollScene);
REGISTER_STREAMABLE(ParallaxScene);
REGISTER_STREAMABLE(PeriodicScroller);

namespace {

// Keeps one coordinate of a tiling offset within (-size, 0].
int32_t Wrap(int32_t offset, int32_t size) {
  if (offset >= 1) return offset - size;
  if (offset + size == 0) return 0;
  return offset;
}

}  // namespace

OffsetScene::OffsetScene(const Rect& rect, const Bitmap& picture, Point offset)
    : StillView(rect, picture), offset(offset) {
  mask |= kBroadcastKind;
}

bool OffsetScene::TakeMovement(const BroadcastEvent& event, Point& movement) {
  if (event.code != MessageCode::Movement || !event.Holds(sizeof movement)) return false;
  movement = *static_cast<const Point*>(event.run);
  return true;
}

void OffsetScene::Redraw() {
  if (TestState(Displayed)) SetState(Displayed, true);
}

void OffsetScene::ReadFrom(ObjectInput& in) {
  StillView::ReadFrom(in);
  in.Field(offset.x, "offsetX");
  in.Field(offset.y, "offsetY");
}

void OffsetScene::WriteTo(ObjectOutput& out) const {
  StillView::WriteTo(out);
  out.Field(offset.x, "offsetX");
  out.Field(offset.y, "offsetY");
}

void ScrollScene::Draw(DrawTarget&) { picture.DrawAt(offset.x, offset.y); }

void ScrollScene::OnBroadcast(BroadcastEvent* event) {
  Point movement;
  if (!TakeMovement(*event, movement)) return;
  offset.x += movement.x;
  offset.y += movement.y;
  Redraw();
}

namespace {

// Where the tiling from offset starts to reach the view: tiles wholly before
// it are invisible, however far left a jump has left the offset.
int32_t FirstTile(int32_t offset, int32_t size) { return offset > -size ? offset : offset % size; }

}  // namespace

void ParallaxScene::Draw(DrawTarget&) {
  const auto w = static_cast<int32_t>(picture.Width());
  const auto h = static_cast<int32_t>(picture.Height());
  // An empty picture has nothing to tile and would never advance.
  if (w <= 0 || h <= 0) return;
  for (int32_t y = FirstTile(offset.y, h); y < height; y += h) {
    for (int32_t x = FirstTile(offset.x, w); x < width; x += w) picture.DrawAt(x, y);
  }
}

void ParallaxScene::OnBroadcast(BroadcastEvent* event) {
  Point movement;
  if (!TakeMovement(*event, movement)) return;
  offset.x = Wrap(offset.x + movement.x, static_cast<int32_t>(picture.Width()));
  offset.y = Wrap(offset.y + movement.y, static_cast<int32_t>(picture.Height()));
  Redraw();
}

PeriodicScroller::PeriodicScroller(GameComponent* inner, int32_t period, Point step)
    : GameDecorator(inner), period(period), countdown(period), step(step) {
  AddOwnMask(kTimerKind);
}

void PeriodicScroller::OnTimer(TimerEvent* event) {
  // Without a positive period the countdown could never be made up.
  if (period <= 0) return;
  countdown -= static_cast<int32_t>(event->ticks);
  if (countdown >= 1) return;
  int32_t periods = 0;
  do {
    countdown += period;
    ++periods;
  } while (countdown < 1);
  Point movement{periods * step.x, periods * step.y};
  BroadcastPkt packet(MessageCode::Movement, &movement, sizeof movement);
  Handle(packet);
}

void PeriodicScroller::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  in.Field(period, "period");
  in.Field(step.x, "stepX");
  in.Field(step.y, "stepY");
  countdown = period;
}

void PeriodicScroller::WriteTo(ObjectOutput& out) const {
  GameDecorator::WriteTo(out);
  out.Field(period, "period");
  out.Field(step.x, "stepX");
  out.Field(step.y, "stepY");
}
