#pragma once

#include <cstdint>

#include "kernel/game_decorator.h"

// What a grabber is told: its score, how long it holds and where it lets go.
struct GrabberSettings {
  int32_t score = 0;
  int32_t holdTime = 0;
  uint32_t options = 0;
  int32_t placeX = 0;
  int32_t placeY = 0;
};

// Takes over what touches it, holds it still for a while and lets it go
// again at a placement of its own.
class Grabber : public GameDecorator {
 public:
  enum : uint32_t {
    KeepShown = 1,
    HidHeld = 2,
    CentreHeld = 4,
  };
  enum : int32_t {
    Unchanged = 0,
    Before = 1,  // left of or below the grabber
    Centred = 2,
    After = 3,  // right of or above it
  };

  explicit Grabber(StreamableInit init);
  Grabber(GameComponent* inner, const GrabberSettings& settings);
  Grabber(const Grabber& other) = default;

  virtual bool CanGrab(GameComponent& toucher);
  // Asked each time the hold runs out; true lets the held object go.
  virtual bool ReadyToRelease();

  void OnCollideFrom(CollideEvent* event) override;
  void OnTimer(TimerEvent* event) override;

  Object* Clone() const override { return new Grabber(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  GameComponent* PeekHeld() const { return held_; }
  uint32_t PeekOptions() const { return options_; }

 protected:
  GameComponent* held_ = NilComponent();
  int32_t countdown_ = 0;
  int32_t score_ = 0;
  int32_t holdTime_ = 0;
  uint32_t options_ = 0;
  int32_t placeX_ = Unchanged;
  int32_t placeY_ = Unchanged;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  void Release();
};
