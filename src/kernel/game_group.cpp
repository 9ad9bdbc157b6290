/*
 * Keeps child components in a depth-sorted circular list and treats them as one view. The list
 * links the children's cores, but calls go through each core's outermost skin so that decorators
 * take part. Packets reach the children first, then the group itself, and a group that fits its
 * children adjusts its rectangle last. Update brackets nest through level_, and Add and Remove
 * keep a child's bracket in step with the group's. The group owns its children and deletes them
 * with itself.
 */
#include "kernel/game_group.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "graphics/draw_target.h"
#include "kernel/packets.h"

REPORT_SOURCE("GAMEGRUP");

REGISTER_STREAMABLE(GameGroup);

namespace {

// Valid only for a child's link: children_ is the bare list head and has no view around it.
GameView* CoreAt(GameLink* link) { return static_cast<GameView*>(link); }

}  // namespace

GameGroup::GameGroup(StreamableInit init) : GameView(init) {}

GameGroup::GameGroup(const Rect& rect) : GameView(rect) { attributes_ |= Solid | FitToChildren; }

GameGroup::GameGroup(const GameGroup& other) : GameView(other) {
  // Each child is cloned with its decorators. The source is normally in depth order, so each Add
  // finds its place at the end.
  for (GameLink* link = other.children_.Next(); link != &other.children_; link = link->Next()) {
    Add(static_cast<GameComponent*>(CloneObject(CoreAt(link)->PeekUtmostSkin())));
  }
}

GameGroup::~GameGroup() { DeleteChildren(); }

void GameGroup::DeleteChildren() {
  GameLink* link = children_.Next();
  while (link != &children_) {
    // Read before the delete, because the link dies with its core.
    GameLink* next = link->Next();
    delete CoreAt(link)->PeekUtmostSkin();
    link = next;
  }
  // The children were not unlinked one by one, so the head still points at freed links and must be
  // reset without following them.
  children_.Forget();
}

// Reaching the head means there is no such child, so an empty group or a step past either end
// answers NilComponent().
GameComponent* GameGroup::SkinAt(GameLink* link) const {
  return link == &children_ ? NilComponent() : CoreAt(link)->PeekUtmostSkin();
}

GameComponent* GameGroup::Front() const { return SkinAt(children_.Next()); }
GameComponent* GameGroup::Back() const { return SkinAt(children_.Previous()); }
GameComponent* GameGroup::After(const GameComponent& child) const { return SkinAt(child.PeekCore()->Next()); }
GameComponent* GameGroup::Before(const GameComponent& child) const { return SkinAt(child.PeekCore()->Previous()); }

int32_t GameGroup::CountChildren() const {
  int32_t n = 0;
  for (GameLink* link = children_.Next(); link != &children_; link = link->Next()) {
    ++n;
  }
  return n;
}

void GameGroup::AddInterest(uint32_t kinds) {
  if ((kinds & ~childrenMask_) == 0) {
    return;
  }
  // Set before the calls below: skin_ passes the interest inward through the decorators and back
  // to this method, where the early return ends the recursion.
  childrenMask_ |= kinds;
  if (!IsNil(owner_)) {
    skin_->AddInterest(kinds);
    owner_->AddInterest(kinds);
  }
}

bool GameGroup::NeedsCollide() const {
  if ((state_ & Moved) != 0) {
    return true;
  }
  // ChildMoved only says that something below moved, so the children are asked whether it matters
  // for collisions.
  if ((state_ & ChildMoved) != 0) {
    for (GameLink* link = children_.Next(); link != &children_; link = link->Next()) {
      if (CoreAt(link)->PeekUtmostSkin()->NeedsCollide()) {
        return true;
      }
    }
  }
  return false;
}

void GameGroup::BeginUpdate() {
  // Only the outermost bracket opens the children's, so each child is opened once however deeply
  // the calls nest.
  if (level_++ == 0) {
    for (GameLink* link = children_.Next(); link != &children_; link = link->Next()) {
      CoreAt(link)->PeekUtmostSkin()->BeginUpdate();
    }
  }
}

void GameGroup::EndUpdate() {
  // From level 2 this drops to 1 and returns; from 1 it drops to 0 and closes the children. A call
  // at level 0 is ignored.
  if (level_ == 0 || --level_ != 0) {
    return;
  }
  GameLink* link = children_.Next();
  while (link != &children_) {
    // A child may remove and delete itself here.
    GameLink* next = link->Next();
    CoreAt(link)->PeekUtmostSkin()->EndUpdate();
    link = next;
  }
  // The move flags last until the outermost bracket closes, so NeedsCollide can still see a move
  // made earlier in the same bracket.
  state_ &= ~(Moved | ChildMoved);
}

void GameGroup::SetState(uint32_t bits, bool on) {
  GameView::SetState(bits, on);
  if (bits == Frozen) {
    BeginUpdate();
    for (GameLink* link = children_.Next(); link != &children_; link = link->Next()) {
      CoreAt(link)->PeekUtmostSkin()->SetState(Frozen, on);
    }
    EndUpdate();
  }
}

void GameGroup::Handle(MsgPkt& packet) {
  if ((packet.kind & childrenMask_) != 0) {
    GameLink* link = children_.Next();
    while (link != &children_) {
      GameComponent* child = CoreAt(link)->PeekUtmostSkin();
      GameLink* next = link->Next();
      // Same conditions and bracket as Deliver, written out because the successor must be reread
      // between Handle and EndUpdate, which may delete the child.
      if (!child->TestState(Suspended) && (child->PeekMask() & packet.kind) != 0) {
        child->BeginUpdate();
        child->Handle(packet);
        // Only a child still in the list knows its current successor; one
        // that left while handling leaves us its old one.
        if (link->IsLinked()) {
          next = link->Next();
        }
        child->EndUpdate();
      }
      link = next;
    }
  }
  if ((packet.kind & mask_) != 0) {
    packet.DispatchTo(*this);
  }
  // Done after the children have handled the packet, so one fit covers all their moves.
  if ((attributes_ & FitToChildren) != 0 && (state_ & ChildMoved) != 0) {
    Fit();
  }
}

void GameGroup::Draw(DrawTarget& pass) {
  // Children are painted in list order, so those with a larger z cover the ones before them.
  for (GameLink* link = children_.Next(); link != &children_; link = link->Next()) {
    GameView* core = CoreAt(link);
    if (core->TestState(Displayed)) {
      core->DrawClipped(pass);
    }
  }
}

void GameGroup::DisplayChanged(bool displayed) {
  BeginUpdate();
  for (GameLink* link = children_.Next(); link != &children_; link = link->Next()) {
    GameComponent* child = CoreAt(link)->PeekUtmostSkin();
    if (child->TestState(Shown)) {
      child->SetState(Displayed, displayed);
    }
  }
  EndUpdate();
}

void GameGroup::DestroyAll() {
  // Ends because each Destroy unlinks the first child.
  while (children_.Next() != &children_) {
    Destroy(CoreAt(children_.Next())->PeekUtmostSkin());
  }
}

void GameGroup::Invalidate(Point pos, Point size) {
  if (!IsNil(owner_)) {
    // Translates into the owner's coordinates at each level: (5, 5) in a group at (100, 50)
    // becomes (105, 55). The cast relies on owners being groups.
    static_cast<GameGroup*>(owner_)->Invalidate({pos.x + x_, pos.y + y_}, size);
  }
}

// Refuses a missing component or one that already has an owner. On success the group owns the
// component and may be the one to delete it.
GameComponent* GameGroup::Add(GameComponent* component) {
  if (IsNil(component) || !IsNil(component->PeekCore()->PeekOwner())) {
    return NilComponent();
  }
  // The component is hidden while it is placed, so Shown is switched on again only when its owner
  // and skin are set.
  const bool wasShown = component->TestState(Shown);
  if (wasShown) {
    component->SetState(Shown, false);
  }
  // Handle skips all children for a kind missing from childrenMask_, so the newcomer's kinds are
  // merged in.
  AddInterest(component->PeekMask());
  GameView* core = component->PeekCore();
  GameLink* n = children_.Previous();
  // Stops at the first child from the back that does not sort after the new one. With equal y and
  // z values 1, 3, 3, a new 2 lands after the 1, and a new 3 goes behind both others.
  while (n != &children_ && core->Compare(*CoreAt(n)) < 0) {
    n = n->Previous();
  }
  core->LinkAfter(*n);
  core->SetSkin(component);
  component->SetOwner(this);
  // Joining during an open bracket opens the child's too, to match the EndUpdate that the group
  // will pass on later.
  if (level_ > 0) {
    component->BeginUpdate();
  }
  if (wasShown && !component->TestState(Shown)) {
    component->SetState(Shown, true);
  }
  return component;
}

// Ownership of the returned skin passes to the caller. A component of another owner is left where
// it is, and its skin is still returned.
GameComponent* GameGroup::Remove(GameComponent* component) {
  GameView* core = component->PeekCore();
  GameComponent* skinOfCore = core->PeekUtmostSkin();
  if (core->PeekOwner() == this) {
    // Closes the bracket that BeginUpdate or Add opened, since the group's own EndUpdate will no
    // longer reach this child.
    if (level_ > 0) {
      skinOfCore->EndUpdate();
    }
    const bool wasShown = skinOfCore->TestState(Shown);
    if (wasShown) {
      skinOfCore->SetState(Shown, false);
    }
    skinOfCore->SetOwner(NilComponent());
    core->Unlink();
    if (wasShown) {
      skinOfCore->SetState(Shown, true);
    }
  }
  return skinOfCore;
}

bool GameGroup::Destroy(GameComponent* component) {
  // Another group's child is not ours to delete.
  const GameComponent* owner = component->PeekCore()->PeekOwner();
  if (!IsNil(owner) && owner != this) {
    return false;
  }
  // Remove answers the outermost skin, so the whole decorator chain goes, even when the caller
  // passed an inner layer. A component without an owner is deleted as well.
  delete Remove(component);
  return true;
}

void GameGroup::ForEach(ChildFunction function, void* argument) {
  GameLink* link = children_.Next();
  while (link != &children_) {
    // Fetched first so that the function may remove or delete the child it is given, but not the
    // one after it.
    GameLink* next = link->Next();
    function(*CoreAt(link)->PeekUtmostSkin(), argument);
    link = next;
  }
}

GameComponent* GameGroup::FirstThat(ChildCondition condition, void* argument) {
  for (GameLink* link = children_.Next(); link != &children_; link = link->Next()) {
    GameComponent* child = CoreAt(link)->PeekUtmostSkin();
    if (condition(*child, argument) != 0) {
      return child;
    }
  }
  return NilComponent();
}

// A stable insertion sort on the links: z values 1, 3, 2 make the 2 step back past the 3 and
// settle after the 1. With no child or just one, the starting link is already the head.
void GameGroup::Sort() {
  GameLink* link = children_.Next()->Next();
  while (link != &children_) {
    GameLink* next = link->Next();
    GameLink* place = link->Previous();
    while (place != &children_ && CoreAt(place)->Compare(*CoreAt(link)) > 0) {
      place = place->Previous();
    }
    if (place != link->Previous()) {
      link->Unlink();
      link->LinkAfter(*place);
    }
    link = next;
  }
}

// Shrinks or grows the group to its children's common box. For a group at (100, 50) whose children
// span (10, 5, 30, 25), the children are rebased to (10, 5) and the group becomes (110, 55, 130,
// 75), so they stay in place on the stage.
void GameGroup::Fit() {
  if (children_.Next() == &children_) {
    return;  // nothing to fit: the group keeps its rectangle
  }
  // An inside-out box, so the first child's rectangle replaces all four sides.
  Rect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (GameLink* link = children_.Next(); link != &children_; link = link->Next()) {
    const Rect r = CoreAt(link)->PeekUtmostSkin()->PeekRect();
    box = {std::min(box.x0, r.x0), std::min(box.y0, r.y0), std::max(box.x1, r.x1), std::max(box.y1, r.y1)};
  }
  if (box == Rect{0, 0, width_, height_}) {
    return;
  }
  if (box.x0 != 0 || box.y0 != 0) {
    for (GameLink* link = children_.Next(); link != &children_; link = link->Next()) {
      CoreAt(link)->PeekUtmostSkin()->Rebase({box.x0, box.y0});
    }
  }
  SetRect({x_ + box.x0, y_ + box.y0, x_ + box.x1, y_ + box.y1});
}

template <class Self, class IO>
void GameGroup::Fields(Self& self, IO& io) {
  StreamBase<GameView>(self, io);
  io.Field(self.childrenMask_, "childrenMask");
}

// Then the children, each read as one the group owns.
void GameGroup::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  int32_t count = 0;
  in.Field(count, "count");
  // A negative count, or one larger than the stream can hold, is refused before the loop starts.
  if (!CHECK(count >= 0 && in.Holds(count, 1))) {
    in.SetState(ObjectIO::HardFailure);
    return;
  }
  std::vector<GameComponent*> read;
  GameComponent* broken = nullptr;
  for (int32_t i = 0; i < count && !in.Broken(); ++i) {
    auto* child = dynamic_cast<GameComponent*>(in.ReadChild("child"));
    if (!CHECK(child != nullptr)) {
      in.SetState(ObjectIO::HardFailure);
      break;
    }
    // A child that broke the stream (reported there) is not whole enough to
    // join; it was made by this read, so it goes with it (below).
    if (in.Broken()) {
      broken = child;
      break;
    }
    read.push_back(child);
  }
  // Each Add walks back from the last child to its depth: in depth order, as
  // groups write their children, that is no walk at all. Sorting first (stably,
  // so that equal depths keep the order of the file) keeps a file in any other
  // order from making the reading quadratic.
  std::stable_sort(read.begin(), read.end(), [](const GameComponent* a, const GameComponent* b) {
    return a->PeekCore()->Compare(*b->PeekCore()) < 0;
  });
  // Children read before a failure are added too, which gives them an owner that will delete them.
  for (GameComponent* child : read) Add(child);
  // Only now: a shade it tracks may be a child read before it, which must be
  // this group's by then, or the broken child would take it along.
  delete broken;
}

// The count comes before the children, as ReadFrom expects, and each child is written from its
// outermost skin so that its decorators are kept.
void GameGroup::WriteTo(ObjectOutput& out) const {
  Fields(*this, out);
  out.Field(CountChildren(), "count");
  for (GameLink* link = children_.Next(); link != &children_; link = link->Next()) {
    out.WriteObject(CoreAt(link)->PeekUtmostSkin(), "child");
  }
}

Object* GameGroup::Clone() const { return new GameGroup(*this); }
