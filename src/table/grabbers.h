#pragma once

#include <cstdint>

#include "kernel/line_walker.h"
#include "kernel/vector_math.h"
#include "table/grabber.h"

// Charges the ball's weapon and kicks it off.
class Charger : public Grabber {
 public:
  static constexpr int32_t kChargeTicks = 300;

  explicit Charger(StreamableInit init) : Grabber(init) {}
  Charger(GameComponent* inner, const GrabberSettings& settings, Vector kick);
  Charger(const Charger& other) = default;

  bool ReadyToRelease() override;

  Object* Clone() const override { return new Charger(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  Vector kick_;
};

// Keeps the ball and leaves the stage.
class Portal : public Grabber {
 public:
  explicit Portal(StreamableInit init) : Grabber(init) {}
  Portal(GameComponent* inner, const GrabberSettings& settings, int32_t nextStage);
  Portal(const Portal& other) = default;

  bool ReadyToRelease() override;

  Object* Clone() const override { return new Portal(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t nextStage_ = 0;
};

// Carries the ball in a straight line to its destination, a few pixels per hold.
class Teleporter : public Grabber {
 public:
  static constexpr int32_t kStep = 3;

  explicit Teleporter(StreamableInit init) : Grabber(init) {}
  Teleporter(GameComponent* inner, const GrabberSettings& settings, Point destination);
  Teleporter(const Teleporter& other) = default;

  bool CanGrab(GameComponent& toucher) override;
  bool ReadyToRelease() override;

  Object* Clone() const override { return new Teleporter(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  Point destination_;
  LineWalker walker_{kStep};
};

// The drain: a drained ball costs a life and comes back at the restart
// point, or the game is over and the stage ends.
class ExitDoor : public Grabber {
 public:
  static constexpr Point kRestart{295, 100};

  explicit ExitDoor(StreamableInit init) : Grabber(init) {}
  ExitDoor(GameComponent* inner, const GrabberSettings& settings, int32_t nextStage);
  ExitDoor(const ExitDoor& other) = default;

  bool CanGrab(GameComponent& toucher) override;
  bool ReadyToRelease() override;

  Object* Clone() const override { return new ExitDoor(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t nextStage_ = 0;
};
