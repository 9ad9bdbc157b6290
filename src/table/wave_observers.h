#pragma once

#include <cstdint>

#include "table/barracks.h"

// Lights the next star each time a whole wave was shot down.
class LitStar : public BaseObserver {
 public:
  static constexpr int32_t kStars = 7;

  explicit LitStar(StreamableInit init) : BaseObserver(init) {}
  explicit LitStar(GameComponent* inner) : BaseObserver(inner) {}
  LitStar(const LitStar& other) = default;

  void Observe(Barracks& spawner, bool shotDown) override;
  Object* Clone() const override { return new LitStar(*this); }

  int32_t PeekStarIndex() const { return starIndex_; }

 private:
  int32_t starIndex_ = 0;
  int32_t shotCount_ = 0;
};

// Plays "Grab" for every performer shot down.
class Actuator : public BaseObserver {
 public:
  explicit Actuator(StreamableInit init) : BaseObserver(init) {}
  explicit Actuator(GameComponent* inner) : BaseObserver(inner) {}
  Actuator(const Actuator& other) = default;

  void Observe(Barracks& spawner, bool shotDown) override;
  Object* Clone() const override { return new Actuator(*this); }

 private:
  int32_t shotCount_ = 0;
};
