#pragma once

#include <cstdint>

#include "kernel/game_decorator.h"

// P pauses and resumes the play field through the pause count.
class Pause : public GameDecorator {
 public:
  explicit Pause(StreamableInit init) : GameDecorator(init) {}
  explicit Pause(GameComponent* inner);
  Pause(const Pause& other) = default;

  // Ends the pause if it is on.
  virtual void Dismiss();
  virtual void ShowPanel(bool on);

  void OnKey(KeyEvent* event) override;
  Object* Clone() const override { return new Pause(*this); }

  bool IsPaused() const { return paused_ != 0; }

 private:
  int32_t paused_ = 0;
};

// A pause panel that slides down into view from the top of the screen, one
// pixel per tick, and back up out of it.
class FloatingPause : public Pause {
 public:
  // Of the panel's height, this much stays above the screen's top when it rests.
  static constexpr int32_t kHiddenRest = 3;

  explicit FloatingPause(StreamableInit init) : Pause(init) {}
  // Starts hidden.
  explicit FloatingPause(GameComponent* inner);
  FloatingPause(const FloatingPause& other) = default;

  void Dismiss() override;
  void ShowPanel(bool on) override;
  void OnTimer(TimerEvent* event) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new FloatingPause(*this); }

  int32_t PeekOffset() const { return offset_; }
  int32_t PeekDirection() const { return direction_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t offset_ = 0;
  int32_t direction_ = 0;
};
