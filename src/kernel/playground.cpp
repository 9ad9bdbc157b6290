#include "kernel/playground.h"

#include <algorithm>

#include "foundation/factory.h"
#include "foundation/report.h"
#include "graphics/draw_target.h"
#include "graphics/video_medium.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"

REPORT_SOURCE("PLAYGRND");

REGISTER_STREAMABLE(Playground);

namespace {

Playground* currentPlayground = nullptr;

constexpr Point kWindowSize{VideoMedium::kWidth, VideoMedium::kVisibleLines};

// Keeps [v0 + d, v1 + d) inside [f0, f1).
int32_t Clamp(int32_t d, int32_t v0, int32_t v1, int32_t f0, int32_t f1) {
  if (v1 + d > f1) {
    return f1 - v1;
  }
  if (v0 + d < f0) {
    return f0 - v0;
  }
  return d;
}

}  // namespace

Playground* Playground::Current() { return currentPlayground; }

Playground::Playground(StreamableInit init) : GameGroup(init) { currentPlayground = this; }

// A play field keeps its size whatever its children do.
Playground::Playground(const Rect& rect) : GameGroup(rect) {
  attributes_ &= ~uint32_t{FitToChildren};
  currentPlayground = this;
}

Playground::~Playground() {
  // Performers may unregister while they go: the list must still be here.
  DeleteChildren();
  while (performers_.IsLinked()) {
    performers_.Next()->Unlink();
  }
  if (currentPlayground == this) {
    currentPlayground = nullptr;
  }
}

Object* Playground::Clone() const {
  PRECONDITION(false);
  return NILOBJECT;
}

void Playground::Register(GameLink& performer) {
  if (!performer.IsLinked()) {
    performer.LinkAfter(*performers_.Previous());
  }
}

void Playground::Unregister(GameLink& performer) { performer.Unlink(); }

Playground::Cursor::Cursor(const Playground& playground, bool fromBack) : head_(&playground.performers_) {
  GameLink* first = fromBack ? head_->Previous() : head_->Next();
  current_ = first == head_ ? nullptr : first;
}

void Playground::Cursor::Forward() {
  if (current_ != nullptr) {
    current_ = current_->Next() == head_ ? nullptr : current_->Next();
  }
}

void Playground::Cursor::Back() {
  if (current_ != nullptr) {
    current_ = current_->Previous() == head_ ? nullptr : current_->Previous();
  }
}

Rect Playground::PeekViewRect() const {
  return {scroll_.x, scroll_.y, scroll_.x + kWindowSize.x, scroll_.y + kWindowSize.y};
}

Point Playground::ScrollBy(Point delta) {
  const Rect view = PeekViewRect();
  const Point d{Clamp(delta.x, view.x0, view.x1, x_, x_ + width_), Clamp(delta.y, view.y0, view.y1, y_, y_ + height_)};
  // A diagonal scroll goes one axis at a time: a single shift of the region
  // would leave the corner between the two exposed strips unpainted.
  scroll_.x += d.x;
  scroll_.y += d.y;
  if (LookingGlass* glass = LookingGlass::Current()) {
    if (d.x != 0) {
      glass->Scroll({d.x, 0});
    }
    if (d.y != 0) {
      glass->Scroll({0, d.y});
    }
  }
  return d;
}

void Playground::Handle(MsgPkt& packet) {
  if (auto* timer = dynamic_cast<TimerPkt*>(&packet)) {
    if (GameState::Current().pauseCount == 0) {
      // However long the frame took, the field moves at most a few ticks at once.
      TimerPkt paced(std::min<uint32_t>(timer->event.ticks, kMaxTicks));
      GameGroup::Handle(paced);
      Sort();
    }
    return;
  }
  if ((packet.kind & (kKeyPressKind | kKeyReleaseKind)) != 0 && GameState::Current().pauseCount != 0) {
    return;
  }
  GameGroup::Handle(packet);
}

void Playground::Draw(DrawTarget& pass) {
  Frame frame{{-scroll_.x, -scroll_.y, -scroll_.x + kWindowSize.x, -scroll_.y + kWindowSize.y}};
  DrawTarget::PushFrame(frame);
  GameGroup::Draw(pass);
  DrawTarget::PopFrame();
}

void Playground::Invalidate(Point pos, Point size) {
  GameGroup::Invalidate({pos.x - scroll_.x, pos.y - scroll_.y}, size);
}

void Playground::DestroyAll() {
  GameGroup::DestroyAll();
  while (performers_.IsLinked()) {
    performers_.Next()->Unlink();
  }
}
