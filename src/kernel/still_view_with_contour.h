/*
 * Joins a picture view to an outline handle, so that the shape tested for collisions can differ
 * from the picture's rectangle.
 */
#pragma once

#include "kernel/polygon.h"
#include "kernel/views.h"

// A still picture with a solid outline.
class StillViewWithContour : public StillView {
 public:
  explicit StillViewWithContour(StreamableInit init) : StillView(init), outline_(init) {}
  StillViewWithContour(const Rect& rect, const Bitmap& picture, const Shape& outline);
  StillViewWithContour(const StillViewWithContour& other) = default;

  bool Detect(ContourDetector& detector) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  const Shape& PeekOutline() const { return outline_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  // Copying the view copies this handle, not the points behind it.
  Shape outline_;
};
