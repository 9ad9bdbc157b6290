#pragma once

#include "kernel/game_view.h"
#include "kernel/polygon.h"

// An invisible solid outline: a wall, a rail, the edge of a ramp.
class Contour : public GameView {
 public:
  explicit Contour(StreamableInit init) : GameView(init), shape_(init) {}
  Contour(const Rect& rect, const Shape& shape);
  Contour(const Contour& other) = default;

  bool Detect(ContourDetector& detector) override;

  Object* Clone() const override { return new Contour(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  const Shape& PeekShape() const { return shape_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  Shape shape_;
};
