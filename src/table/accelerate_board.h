#pragma once

#include "kernel/vector_math.h"
#include "table/grabber.h"

// A kicker: holds the ball for its hold time, then sends it off with a fixed velocity.
class AccelerateBoard : public Grabber {
 public:
  explicit AccelerateBoard(StreamableInit init);
  AccelerateBoard(GameComponent* inner, const GrabberSettings& settings, Vector velocity);
  AccelerateBoard(const AccelerateBoard& other) = default;

  bool ReadyToRelease() override;

  Object* Clone() const override { return new AccelerateBoard(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  Vector velocity_;
};
