#pragma once

#include <cstdint>

#include "kernel/game_decorator.h"
#include "kernel/performer.h"

// A component dragged along by a ShadeTracker that is not a performer itself.
// Once armed it removes itself at the end of the next packet it is given.
class Silhouette : public GameDecorator {
 public:
  explicit Silhouette(StreamableInit init) : GameDecorator(init) {}
  explicit Silhouette(GameComponent* inner) : GameDecorator(inner) {}
  Silhouette(const Silhouette& other) = default;

  void Arm();
  void OnTimer(TimerEvent* event) override;
  void EndUpdate() override;

  Object* Clone() const override { return new Silhouette(*this); }
};

// Drags a second component (a shadow, a second outline) along with its own.
class ShadeTracker : public GameDecorator {
 public:
  explicit ShadeTracker(StreamableInit init) : GameDecorator(init), shade_(NilComponent()) {}
  ShadeTracker(GameComponent* inner, GameComponent* shade);
  // Deep-copies the shade.
  ShadeTracker(const ShadeTracker& other);
  ~ShadeTracker() override;

  void MoveBy(Point delta) override;
  void MoveTo(Point p) override;
  void BeginUpdate() override;
  void EndUpdate() override;
  void SetState(uint32_t bits, bool on) override;
  void SetOwner(GameComponent* owner) override;
  void Handle(MsgPkt& packet) override;

  Object* Clone() const override { return new ShadeTracker(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  GameComponent* PeekShade() const { return shade_; }

 private:
  GameComponent* shade_;
};

// A performer that jumps clear of whatever touched it.
class Recoiler : public Performer {
 public:
  explicit Recoiler(StreamableInit init) : Performer(init) {}
  Recoiler(GameComponent* inner, uint32_t category, uint32_t mask);
  Recoiler(const Recoiler& other) = default;

  void OnCollideFrom(CollideEvent* event) override;

  Object* Clone() const override { return new Recoiler(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  // Whether a registered performer in the mask touches the outline placed at area.
  bool Blocked(const Rect& area);

  uint32_t mask_ = 0;
};

// Tells whatever its component touches how hard it was hit (a Damage command).
class Weapon : public GameDecorator {
 public:
  explicit Weapon(StreamableInit init) : GameDecorator(init) {}
  Weapon(GameComponent* inner, int32_t power);
  Weapon(const Weapon& other) = default;

  void OnCollideTo(CollideEvent* event) override;

  Object* Clone() const override { return new Weapon(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t power_ = 0;
};
