/*
 * Draws pictures at a movable offset and moves them on a timer. PeriodicScroller turns elapsed
 * ticks into a Movement broadcast; the scenes add the Point it carries to their offset and redraw.
 * ScrollScene draws its picture once at that offset, while ParallaxScene wraps the offset and
 * repeats the picture across the view. Offset, period and step are streamed, the countdown is not.
 */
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
  // Shifting by one picture size gives the same tiling, so with size 100 an offset of 3 becomes
  // -97 and -100 becomes 0. An offset below -100 passes through unchanged and is left to
  // FirstTile.
  if (offset >= 1) return offset - size;
  if (offset + size == 0) return 0;
  return offset;
}

}  // namespace

OffsetScene::OffsetScene(const Rect& rect, const Bitmap& picture, Point offset)
    : StillView(rect, picture), offset_(offset) {
  mask_ |= kBroadcastKind;
}

bool OffsetScene::TakeMovement(const BroadcastEvent& event, Point& movement) {
  // The size is checked before the cast, and on false movement is left unwritten.
  if (event.code != MessageCode::Movement || !event.Holds(sizeof movement)) return false;
  movement = *static_cast<const Point*>(event.run);
  return true;
}

void OffsetScene::Redraw() {
  if (TestState(Displayed)) SetState(Displayed, true);
}

template <class Self, class IO>
void OffsetScene::Fields(Self& self, IO& io) {
  StreamBase<StillView>(self, io);
  io.Field(self.offset_.x, "offsetX");
  io.Field(self.offset_.y, "offsetY");
}

void OffsetScene::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void OffsetScene::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void ScrollScene::Draw(DrawTarget&) { picture_.DrawAt(offset_.x, offset_.y); }

void ScrollScene::OnBroadcast(BroadcastEvent* event) {
  Point movement;
  if (!TakeMovement(*event, movement)) return;
  offset_.x += movement.x;
  offset_.y += movement.y;
  Redraw();
}

namespace {

// Where the tiling from offset starts to reach the view: tiles wholly before
// it are invisible, however far left a jump has left the offset.
int32_t FirstTile(int32_t offset, int32_t size) { return offset > -size ? offset : offset % size; }

}  // namespace

void ParallaxScene::Draw(DrawTarget&) {
  const auto w = static_cast<int32_t>(picture_.Width());
  const auto h = static_cast<int32_t>(picture_.Height());
  // An empty picture has nothing to tile and would never advance.
  if (w <= 0 || h <= 0) return;
  // With h 100, an offset of -250 starts the tiling at -50, since a C++ remainder keeps the sign
  // of the dividend.
  for (int32_t y = FirstTile(offset_.y, h); y < height_; y += h) {
    for (int32_t x = FirstTile(offset_.x, w); x < width_; x += w) picture_.DrawAt(x, y);
  }
}

void ParallaxScene::OnBroadcast(BroadcastEvent* event) {
  Point movement;
  if (!TakeMovement(*event, movement)) return;
  offset_.x = Wrap(offset_.x + movement.x, static_cast<int32_t>(picture_.Width()));
  offset_.y = Wrap(offset_.y + movement.y, static_cast<int32_t>(picture_.Height()));
  Redraw();
}

PeriodicScroller::PeriodicScroller(GameComponent* inner, int32_t period, Point step)
    : GameDecorator(inner), period_(period), countdown_(period), step_(step) {
  AddOwnMask(kTimerKind);
}

void PeriodicScroller::OnTimer(TimerEvent* event) {
  // Without a positive period the countdown could never be made up.
  if (period_ <= 0) return;
  countdown_ -= static_cast<int32_t>(event->ticks);
  if (countdown_ >= 1) return;
  int32_t periods = 0;
  // A long tick is made up in one broadcast: period 10, countdown 3 and 25 ticks give -22, then
  // three additions reach 8, so the pictures move three steps at once.
  do {
    countdown_ += period_;
    ++periods;
  } while (countdown_ < 1);
  Point movement{periods * step_.x, periods * step_.y};
  BroadcastPkt packet(MessageCode::Movement, &movement, sizeof movement);
  Handle(packet);
}

template <class Self, class IO>
void PeriodicScroller::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.period_, "period");
  io.Field(self.step_.x, "stepX");
  io.Field(self.step_.y, "stepY");
}

void PeriodicScroller::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  // The countdown isn't streamed, so a loaded scroller waits a full period first.
  countdown_ = period_;
}

void PeriodicScroller::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
