#pragma once

#include "table/barracks.h"

// One performer at a time, back a period after the last one ended.
class GamePlayerBase : public Barracks {
 public:
  explicit GamePlayerBase(StreamableInit init) : Barracks(init), factory_(init) {}
  GamePlayerBase(GameComponent* inner, int32_t period, const GameObjectFactory& factory);
  // The copy has no performer yet.
  GamePlayerBase(const GamePlayerBase& other);

  void OnTimer(TimerEvent* event) override;
  void PerformerEnded(Performer& performer) override;
  bool IsCleared() const override { return IsNil(current_); }

  Object* Clone() const override { return new GamePlayerBase(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  GameComponent* PeekCurrent() const { return current_; }

 protected:
  // Back a period later.
  void Forget(Performer& performer) override;

  GameComponent* current_ = NilComponent();
  GameObjectFactory factory_;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};

// Carries its performer along and ends it when it ends itself.
class MotionPublisher : public GamePlayerBase {
 public:
  explicit MotionPublisher(StreamableInit init) : GamePlayerBase(init) {}
  MotionPublisher(GameComponent* inner, int32_t period, const GameObjectFactory& factory);
  MotionPublisher(const MotionPublisher& other) = default;

  void MoveBy(Point delta) override;
  void MoveTo(Point p) override;
  void OnPlay(PlayEventType* event) override;

  Object* Clone() const override { return new MotionPublisher(*this); }
};
