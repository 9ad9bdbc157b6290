#pragma once

#include <cstdint>

#include "graphics/rect.h"
#include "kernel/game_decorator.h"
#include "kernel/views.h"

// A picture drawn at an offset inside its view; Movement broadcasts move it.
class OffsetScene : public StillView {
 public:
  explicit OffsetScene(StreamableInit init) : StillView(init) {}
  OffsetScene(const Rect& rect, const Bitmap& picture, Point offset);
  OffsetScene(const OffsetScene& other) = default;

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  Point PeekOffset() const { return offset_; }

 protected:
  // The movement a Movement broadcast carries; false for other codes.
  static bool TakeMovement(const BroadcastEvent& event, Point& movement);
  void Redraw();

  Point offset_;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};

// One picture moved inside its view.
class ScrollScene : public OffsetScene {
 public:
  explicit ScrollScene(StreamableInit init) : OffsetScene(init) {}
  ScrollScene(const Rect& rect, const Bitmap& picture, Point offset) : OffsetScene(rect, picture, offset) {}
  ScrollScene(const ScrollScene& other) = default;

  void Draw(DrawTarget& pass) override;
  void OnBroadcast(BroadcastEvent* event) override;
  Object* Clone() const override { return new ScrollScene(*this); }
};

// A picture tiled endlessly over its view.
class ParallaxScene : public OffsetScene {
 public:
  explicit ParallaxScene(StreamableInit init) : OffsetScene(init) {}
  ParallaxScene(const Rect& rect, const Bitmap& picture, Point offset) : OffsetScene(rect, picture, offset) {}
  ParallaxScene(const ParallaxScene& other) = default;

  void Draw(DrawTarget& pass) override;
  void OnBroadcast(BroadcastEvent* event) override;
  Object* Clone() const override { return new ParallaxScene(*this); }
};

// Moves the pictures inside it by one step every period.
class PeriodicScroller : public GameDecorator {
 public:
  explicit PeriodicScroller(StreamableInit init) : GameDecorator(init) {}
  PeriodicScroller(GameComponent* inner, int32_t period, Point step);
  PeriodicScroller(const PeriodicScroller& other) = default;

  void OnTimer(TimerEvent* event) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new PeriodicScroller(*this); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t period_ = 0;
  int32_t countdown_ = 0;
  Point step_;
};
