#pragma once

#include <cstdint>

#include "foundation/object.h"
#include "graphics/rect.h"

class GameView;
class MsgPkt;
class ContourDetector;
struct BroadcastEvent;
struct CollideEvent;
struct CommandEvent;
struct IdleEvent;
struct KeyEvent;
struct MouseEvent;
struct NotifyEvent;
struct PlayEventType;
struct TimerEvent;

// The place of an object in an intrusive, circular, doubly linked list. A
// lone link points to itself both ways.
class GameLink {
 public:
  GameLink() = default;
  // A copy is a new object: it starts out in no list.
  GameLink(const GameLink&) : GameLink() {}
  GameLink& operator=(const GameLink&) { return *this; }

  GameLink* Next() const { return next_; }
  GameLink* Previous() const { return previous_; }
  bool IsLinked() const { return next_ != this; }
  // Links this (lone) link right after `where`.
  void LinkAfter(GameLink& where);
  // Takes this link out of its list; it becomes lone.
  void Unlink();
  // Makes this link lone without touching its neighbours (they are gone).
  void Forget() { next_ = previous_ = this; }

 private:
  GameLink* next_ = this;
  GameLink* previous_ = this;
};

// Everything on a stage: a place, a size, packets to handle, maybe a picture.
// A missing component is NILOBJECT seen through NilComponent(), never null.
class GameComponent : public Sortable {
 public:
  // State bits.
  enum : uint32_t {
    Shown = 1,
    Displayed = 2,
    Suspended = 4,
    Frozen = 8,
    Moved = 0x10,
    ChildMoved = 0x20,
    RedrawHeld = 0x40,
    RedrawAgain = 0x80,
  };
  // Attribute bits of a view.
  enum : uint32_t {
    Solid = 1,
    FitToChildren = 2,
  };

  constexpr GameComponent() = default;

  bool IsEqual(const Object& other) const override;
  void PrintOn(std::ostream& os) const override;
  // Depth order: smaller z first; for equal z the larger y first.
  int32_t Compare(const Sortable& other) const override;

  virtual void MoveBy(Point delta) = 0;
  virtual uint32_t PeekMask() const = 0;
  virtual Point PeekPosition() const = 0;
  virtual void PeekLocation(int32_t& x, int32_t& y, int32_t& z) const = 0;
  virtual Point PeekSize() const = 0;
  virtual bool TestState(uint32_t bits) const = 0;
  virtual void AddInterest(uint32_t kinds);
  virtual bool Detect(ContourDetector& detector) = 0;
  virtual bool NeedsCollide() const = 0;
  virtual void BeginUpdate() = 0;
  virtual int32_t PeekUpdateLevel() const = 0;
  virtual Point PeekAbsolutePosition() const = 0;
  virtual Point LocalToAbsolute(Point p) const = 0;
  virtual Point AbsoluteToLocal(Point p) const = 0;
  virtual void MoveTo(Point p) = 0;
  virtual GameView* PeekCore() const = 0;
  virtual GameComponent* PeekOwner() const = 0;
  virtual GameComponent* PeekUtmostSkin() const = 0;
  virtual void SetState(uint32_t bits, bool on) = 0;
  virtual void EndUpdate() = 0;
  virtual void OnBroadcast(BroadcastEvent* event);
  virtual void OnCollideFrom(CollideEvent* event);
  virtual void OnCollideTo(CollideEvent* event);
  virtual void OnCommand(CommandEvent* event);
  virtual void OnIdle(IdleEvent* event);
  virtual void OnKey(KeyEvent* event);
  virtual void OnMouse(MouseEvent* event);
  virtual void OnNotify(NotifyEvent* event);
  virtual void OnPlay(PlayEventType* event);
  virtual void OnTimer(TimerEvent* event);
  virtual void Handle(MsgPkt& packet);
  virtual void Rebase(Point origin) = 0;
  virtual void SetOwner(GameComponent* owner) = 0;

  // The component's rectangle in its owner's coordinates.
  Rect PeekRect() const;

 protected:
  GameComponent(const GameComponent&) = default;
};

// NILOBJECT where a component is expected; it is only compared, never called.
inline GameComponent* NilComponent() { return reinterpret_cast<GameComponent*>(NILOBJECT); }
inline bool IsNil(const GameComponent* component) {
  return component == nullptr || reinterpret_cast<const Object*>(component) == NILOBJECT;
}

// Hands a packet to one component inside an update bracket, unless it is
// suspended or does not take the packet's kind.
void Deliver(GameComponent& component, MsgPkt& packet);
