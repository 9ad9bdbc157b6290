/*
 * Implements the rectangle at the heart of a decorator chain, its state bits and the way a change
 * reaches the screen. A move goes through Reshape, which hides the view, changes the rectangle and
 * shows it again, so the owning group is told to repaint both the old and the new area.
 * BeginUpdate and EndUpdate bracket several changes: the first invalidates at once, later ones are
 * gathered into one repaint at the outermost EndUpdate. Positions are relative to the owner.
 */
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

GameView::GameView(StreamableInit) : skin_(this), owner_(NilComponent()) {}

GameView::GameView(const Rect& rect) : skin_(this), owner_(NilComponent()) { SetRect(rect); }

// The copy is its own skin, and contexts_ and level_ keep their defaults: decorators, draw
// contexts and an open update bracket stay with the original.
GameView::GameView(const GameView& other)
    : GameComponent(other),
      GameLink(other),
      mask_(other.mask_),
      attributes_(other.attributes_),
      // A copy belongs to no group yet: nothing of the old redraw survives.
      state_(other.state_ & ~(Displayed | Moved | ChildMoved | RedrawHeld | RedrawAgain)),
      z_(other.z_),
      spare_(other.spare_),
      skin_(this),
      owner_(NilComponent()) {
  const Point p = other.PeekPosition();
  const Point s = other.PeekSize();
  x_ = p.x;
  y_ = p.y;
  width_ = s.x;
  height_ = s.y;
}

void GameView::PeekLocation(int32_t& px, int32_t& py, int32_t& pz) const {
  px = x_;
  py = y_;
  pz = z_;
}

bool GameView::Detect(ContourDetector&) { return false; }

// Reshape sets Moved and the outermost EndUpdate clears it, so the bit covers the moves made since
// then.
bool GameView::NeedsCollide() const { return (attributes_ & Solid) != 0 && (state_ & Moved) != 0; }

void GameView::BeginUpdate() { ++level_; }

void GameView::EndUpdate() {
  // Just the outermost call gets past this: from level 2 the first call stops at 1 and the second
  // reaches 0. A call without its BeginUpdate leaves the level at 0.
  if (level_ == 0 || --level_ != 0) {
    return;
  }
  // The place held before the first change was invalidated when that change came; what remains is
  // the rectangle as it is now.
  if ((state_ & RedrawAgain) != 0 && !IsNil(owner_)) {
    OwnerGroup(owner_).Invalidate({x_, y_}, {width_, height_});
  }
  state_ &= ~(RedrawAgain | RedrawHeld | Moved);
}

Point GameView::PeekAbsolutePosition() const {
  Point p{x_, y_};
  // A view at 5, 5 in a group at 10, 20, itself in a group at 100, 0, ends up at 115, 25.
  for (const GameComponent* o = owner_; !IsNil(o); o = o->PeekOwner()) {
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
  if (p.x != x_ || p.y != y_) {
    Reshape({p.x, p.y, p.x + width_, p.y + height_});
  }
}

void GameView::MoveBy(Point d) {
  if (d.x != 0 || d.y != 0) {
    Reshape({x_ + d.x, y_ + d.y, x_ + d.x + width_, y_ + d.y + height_});
  }
}

GameView* GameView::PeekCore() const { return const_cast<GameView*>(this); }

void GameView::SetState(uint32_t bits, bool on) {
  state_ = on ? state_ | bits : state_ & ~bits;
  if (IsNil(owner_)) {
    return;
  }
  // Shown turns into Displayed just while the owner is displayed itself. Both comparisons are
  // exact: a mask combining either bit with others changes the bits but starts no redraw.
  if (bits == Shown && owner_->TestState(Displayed)) {
    SetState(Displayed, on);
  } else if (bits == Displayed) {
    DisplayChanged(on);
  }
}

// Needs an owner; SetState returns before this call when there is none.
void GameView::DisplayChanged(bool) {
  if ((state_ & RedrawHeld) == 0) {
    if (level_ != 0) {
      state_ |= RedrawHeld;
    }
    OwnerGroup(owner_).Invalidate({x_, y_}, {width_, height_});
  } else {
    state_ |= RedrawAgain;
  }
}

void GameView::Rebase(Point origin) {
  x_ -= origin.x;
  y_ -= origin.y;
}

// Ownership changes by way of nil: a view must be released before another group can take it. A
// failed check leaves the old owner in place.
void GameView::SetOwner(GameComponent* owner) {
  if (!IsNil(owner)) {
    if (!CHECK_TEXT(owner_ == ZERO, "_owner == ZERO")) {
      return;
    }
    owner->AddInterest(mask_);
  } else if (!CHECK_TEXT(owner_ != ZERO, "_owner != ZERO")) {
    return;
  }
  owner_ = IsNil(owner) ? NilComponent() : owner;
}

void GameView::Draw(DrawTarget&) {}

void GameView::Reshape(const Rect& rect) {
  const bool wasDisplayed = TestState(Displayed);
  if (wasDisplayed && TestState(Shown)) {
    SetState(Shown, false);
  }
  // Set between hiding and showing, and also for a view that is not displayed, so NeedsCollide
  // sees the move either way.
  SetState(Moved, true);
  SetRect(rect);
  if (wasDisplayed && !TestState(Shown)) {
    SetState(Shown, true);
  }
}

void GameView::SetRect(const Rect& rect) {
  x_ = rect.x0;
  y_ = rect.y0;
  width_ = rect.x1 - rect.x0;
  height_ = rect.y1 - rect.y0;
  if (!IsNil(owner_) && (OwnerGroup(owner_).PeekAttributes() & FitToChildren) != 0) {
    owner_->SetState(ChildMoved, true);
  }
}

void GameView::AddContext(DrawContext* context) {
  DrawContext* c = contexts_;
  while (c != nullptr && c != context) {
    c = c->next;
  }
  if (c == nullptr) {
    context->next = contexts_;
    contexts_ = context;
  }
  // Setting a bit that is already set is done for its effect: SetState calls DisplayChanged, which
  // asks the owner for a repaint.
  if (TestState(Displayed)) {
    SetState(Displayed, true);
  }
}

void GameView::RemoveContext(DrawContext* context) {
  // c points at the link leading to the current context, so unhooking the first one needs no
  // special case.
  for (DrawContext** c = &contexts_; *c != nullptr; c = &(*c)->next) {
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
  Frame frame{{x_, y_, x_ + width_, y_ + height_}};
  if (DrawTarget::PushClippedFrame(frame)) {
    DrawTarget::ApplyContexts(contexts_);
    Draw(pass);
    DrawTarget::PopFrame();
  }
}

namespace {

// Displayed belongs to this run of the program: read as the file has it,
// never written.
uint32_t& StreamedState(uint32_t& state) { return state; }
// Constness picks the overload: WriteTo passes a const view and gets this masked value, ReadFrom
// gets the reference above to fill.
uint32_t StreamedState(const uint32_t& state) { return state & ~uint32_t{GameComponent::Displayed}; }

}  // namespace

template <class Self, class IO>
void GameView::Fields(Self& self, IO& io) {
  StreamBase<GameComponent>(self, io);
  io.Field(self.mask_, "mask");
  io.Field(self.attributes_, "attributes");
  io.Field(StreamedState(self.state_), "state");
  io.Field(self.x_, "x");
  io.Field(self.y_, "y");
  io.Field(self.z_, "z");
  io.Field(self.width_, "width");
  io.Field(self.height_, "height");
  io.Field(self.spare_, "spare");
}

void GameView::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  // Values out of range mark the stream bad and collapse the rectangle to zero, so later sums such
  // as x_ + width_ do not start from them.
  if (!CHECK_TEXT(WithinCoordinateLimit(x_) && WithinCoordinateLimit(y_) && WithinCoordinateLimit(width_) &&
                      WithinCoordinateLimit(height_),
                  "position and size within the coordinate limit")) {
    in.SetState(ObjectIO::StreamBad);
    x_ = y_ = width_ = height_ = 0;
  }
}

void GameView::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Object* GameView::Clone() const { return new GameView(*this); }
