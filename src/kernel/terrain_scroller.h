/*
 * Declares a decorator that takes over both ways of moving its component, along with notifications
 * and timer ticks, and carries two margin rectangles, a window position and a fixed-length array
 * of points.
 */
#pragma once

#include "kernel/game_decorator.h"

// Keeps its component (normally the ball) in sight by scrolling the play field.
class TerrainScroller : public GameDecorator {
 public:
  static constexpr int32_t kHistory = 15;

  explicit TerrainScroller(StreamableInit init) : GameDecorator(init) {}
  TerrainScroller(GameComponent* inner, const Rect& restMargins, const Rect& movingMargins);
  TerrainScroller(const TerrainScroller& other);

  void MoveBy(Point delta) override;
  void MoveTo(Point p) override;
  void OnNotify(NotifyEvent* event) override;
  void OnTimer(TimerEvent* event) override;

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  Point PeekWindowPosition() const { return windowPosition_; }

 private:
  // Self is deduced, so one body can take a const object for writing and a mutable one for
  // reading.
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  void Step(int32_t ticks);
  Point Follow(const Rect& v);

  int32_t stepIndex_ = 0;
  Rect restMargins_;
  Rect movingMargins_;
  Point windowPosition_;
  Point size_;
  Point history_[kHistory] = {};
};
