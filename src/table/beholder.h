#pragma once

#include <cstdint>

#include "kernel/performer.h"

// An eye that turns left, middle or right toward its target every 20 ticks.
// A performer as target (or around it) may be deleted first: the eye watches
// for that and then looks nowhere.
class Beholder : public DeathObserver {
 public:
  enum Facing : int32_t { Left = 0, Middle = 1, Right = 2 };

  explicit Beholder(StreamableInit init) : DeathObserver(init) {}
  // The target is watched, not owned.
  Beholder(GameComponent* inner, GameComponent* target);
  Beholder(const Beholder& other);

  void OnTimer(TimerEvent* event) override;
  void OnPlay(PlayEventType* event) override;
  // It keeps following a target whose "End" still plays.
  void PerformerEnded(Performer&) override {}
  void PerformerGone(Performer&) override { target_ = NilComponent(); }

  Object* Clone() const override { return new Beholder(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  int32_t PeekFacing() const { return facing_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  void Turn(int32_t to);
  void WatchTarget();

  GameComponent* target_ = NilComponent();
  int32_t countdown_ = 30;
  int32_t facing_ = Middle;
};
