#include "kernel/game_view.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "graphics/draw_context.h"
#include "graphics/draw_target.h"
#include "kernel/game_group.h"

REPORT_SOURCE("GAMEVIEW");

// How the checks name a missing component.
#define ZERO NilComponent()

REGISTER_STREAMABLE(GameView);

namespace {

// A view's owner is always the group that added it.
GameGroup& OwnerGroup(GameComponent* owner) { return *static_cast<GameGroup*>(owner); }

}  // namespace

GameView::GameView(StreamableInit) : skin(this), _owner(NilComponent()) {}

GameView::GameView(const Rect& rect) : skin(this), _owner(NilComponent()) { SetRect(rect); }

GameView::GameView(const GameView& other)
    : GameComponent(other),
      GameLink(other),
      mask(other.mask),
      attributes(other.attributes),
      // A copy belongs to no group yet: nothing of the old redraw survives.
      state(other.state & ~(Displayed | Moved | ChildMoved | RedrawHeld | RedrawAgain)),
      z(other.z),
      spare(other.spare),
      skin(this),
      _owner(NilComponent()) {
  const Point p = other.PeekPosition();
  const Point s = other.PeekSize();
  x = p.x;
  y = p.y;
  width = s.x;
  height = s.y;
}

void GameView::PeekLocation(int32_t& px, int32_t& py, int32_t& pz) const {
  px = x;
  py = y;
  pz = z;
}

bool GameView::Detect(ContourDetector&) { return false; }

bool GameView::NeedsCollide() const { return (attributes & Solid) != 0 && (state & Moved) != 0; }

void GameView::BeginUpdate() { ++level; }

void GameView::EndUpdate() {
  if (level == 0 || --level != 0) {
    return;
  }
  if ((state & RedrawAgain) != 0 && !IsNil(_owner)) {
    OwnerGroup(_owner).Invalidate({x, y}, {width, height});
  }
  state &= ~(RedrawAgain | RedrawHeld | Moved);
}

Point GameView::PeekAbsolutePosition() const {
  Point p{x, y};
  for (const GameComponent* o = _owner; !IsNil(o); o = o->PeekOwner()) {
    const Point q = o->PeekPosition();
    p.x += q.x;
    p.y += q.y;
  }
  return p;
}

Point GameView::LocalToAbsolute(Point p) const {
  const Point a = PeekAbsolutePosition();
  return {p.x + a.x, p.y + a.y};
}

Point GameView::AbsoluteToLocal(Point p) const {
  const Point a = PeekAbsolutePosition();
  return {p.x - a.x, p.y - a.y};
}

void GameView::MoveTo(Point p) {
  if (p.x != x || p.y != y) {
    Reshape({p.x, p.y, p.x + width, p.y + height});
  }
}

void GameView::MoveBy(Point d) {
  if (d.x != 0 || d.y != 0) {
    Reshape({x + d.x, y + d.y, x + d.x + width, y + d.y + height});
  }
}

GameView* GameView::PeekCore() const { return const_cast<GameView*>(this); }

void GameView::SetState(uint32_t bits, bool on) {
  state = on ? state | bits : state & ~bits;
  if (IsNil(_owner)) {
    return;
  }
  if (bits == Shown && _owner->TestState(Displayed)) {
    SetState(Displayed, on);
  } else if (bits == Displayed) {
    DisplayChanged(on);
  }
}

void GameView::DisplayChanged(bool) {
  if ((state & RedrawHeld) == 0) {
    if (level != 0) {
      state |= RedrawHeld;
    }
    OwnerGroup(_owner).Invalidate({x, y}, {width, height});
  } else {
    state |= RedrawAgain;
  }
}

void GameView::Rebase(Point origin) {
  x -= origin.x;
  y -= origin.y;
}

void GameView::SetOwner(GameComponent* owner) {
  if (!IsNil(owner)) {
    if (!CHECK_TEXT(_owner == ZERO, "_owner == ZERO")) {
      return;
    }
    owner->AddInterest(mask);
  } else if (!CHECK_TEXT(_owner != ZERO, "_owner != ZERO")) {
    return;
  }
  _owner = IsNil(owner) ? NilComponent() : owner;
}

void GameView::Draw(DrawTarget&) {}

void GameView::Reshape(const Rect& rect) {
  const bool wasDisplayed = TestState(Displayed);
  if (wasDisplayed && TestState(Shown)) {
    SetState(Shown, false);
  }
  SetState(Moved, true);
  SetRect(rect);
  if (wasDisplayed && !TestState(Shown)) {
    SetState(Shown, true);
  }
}

void GameView::SetRect(const Rect& rect) {
  x = rect.x0;
  y = rect.y0;
  width = rect.x1 - rect.x0;
  height = rect.y1 - rect.y0;
  if (!IsNil(_owner) && (OwnerGroup(_owner).PeekAttributes() & FitToChildren) != 0) {
    _owner->SetState(ChildMoved, true);
  }
}

void GameView::AddContext(DrawContext* context) {
  DrawContext* c = contexts;
  while (c != nullptr && c != context) {
    c = c->next;
  }
  if (c == nullptr) {
    context->next = contexts;
    contexts = context;
  }
  if (TestState(Displayed)) {
    SetState(Displayed, true);
  }
}

void GameView::RemoveContext(DrawContext* context) {
  for (DrawContext** c = &contexts; *c != nullptr; c = &(*c)->next) {
    if (*c == context) {
      *c = context->next;
      context->next = nullptr;
      break;
    }
  }
  if (TestState(Displayed)) {
    SetState(Displayed, true);
  }
}

void GameView::DrawClipped(DrawTarget& pass) {
  Frame frame{{x, y, x + width, y + height}};
  if (DrawTarget::PushClippedFrame(frame)) {
    DrawTarget::ApplyContexts(contexts);
    Draw(pass);
    DrawTarget::PopFrame();
  }
}

namespace {

// Displayed belongs to this run of the program: read as the file has it,
// never written.
uint32_t& StreamedState(uint32_t& state) { return state; }
uint32_t StreamedState(const uint32_t& state) { return state & ~uint32_t{GameComponent::Displayed}; }

}  // namespace

template <class Self, class IO>
void GameView::Fields(Self& self, IO& io) {
  StreamBase<GameComponent>(self, io);
  io.Field(self.mask, "mask");
  io.Field(self.attributes, "attributes");
  io.Field(StreamedState(self.state), "state");
  io.Field(self.x, "x");
  io.Field(self.y, "y");
  io.Field(self.z, "z");
  io.Field(self.width, "width");
  io.Field(self.height, "height");
  io.Field(self.spare, "spare");
}

void GameView::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  if (!CHECK_TEXT(WithinCoordinateLimit(x) && WithinCoordinateLimit(y) && WithinCoordinateLimit(width) &&
                      WithinCoordinateLimit(height),
                  "position and size within the coordinate limit")) {
    in.SetState(ObjectIO::StreamBad);
    x = y = width = height = 0;
  }
}

void GameView::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Object* GameView::Clone() const { return new GameView(*this); }
