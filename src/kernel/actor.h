#pragma once

#include <cstdint>

#include "kernel/game_decorator.h"

// Something that lives for a while on the play field: it plays "Start" when
// added, plays "End" when ended and removes itself once that has run out.
class Actor : public GameDecorator {
 public:
  explicit Actor(StreamableInit init) : GameDecorator(init) {}
  explicit Actor(GameComponent* inner);
  Actor(const Actor& other) = default;

  virtual void Start();
  virtual void End(bool immediately);

  void OnNotify(NotifyEvent* event) override;
  void OnTimer(TimerEvent* event) override;
  void EndUpdate() override;
  void SetOwner(GameComponent* owner) override;

  Object* Clone() const override { return new Actor(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  // -1: no countdown running; n > 0: ticks to live; 0: over.
  int32_t PeekLife() const { return life_; }
  bool HasEnded() const { return ended_ != 0; }

 protected:
  // Answers the play event's answer (ticks), 0 when nobody answered.
  int32_t Play(const char* name);

  int32_t life_ = -1;
  int32_t ended_ = 0;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};

// A one-shot effect: it ends as soon as it starts.
class Igniter : public Actor {
 public:
  explicit Igniter(StreamableInit init) : Actor(init) {}
  explicit Igniter(GameComponent* inner) : Actor(inner) {}
  Igniter(const Igniter& other) = default;

  void Start() override;
  Object* Clone() const override { return new Igniter(*this); }
};
