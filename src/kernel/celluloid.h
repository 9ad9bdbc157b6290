#pragma once

#include "foundation/object.h"
#include "graphics/bitmap.h"
#include "graphics/rect.h"
#include "kernel/polygon.h"

// One cel of an animation: a picture placed at an offset from the
// animation's anchor, so cels of different sizes line up.
class Celluloid : public Object {
 public:
  explicit Celluloid(StreamableInit) {}
  Celluloid(Point offset, const Bitmap& picture) : offset_(offset), picture_(picture) {}
  Celluloid(const Celluloid& other) = default;
  Celluloid& operator=(const Celluloid&) = delete;

  // The outline that collisions test, or NILOBJECT when the cel has none.
  virtual const Object* PeekShape() const { return NILOBJECT; }

  void PrintOn(std::ostream& os) const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new Celluloid(*this); }

  // Draws the picture at the bottom-left corner of the current frame.
  void Draw() const { picture_.DrawAt(0, 0); }

  Point PeekOffset() const { return offset_; }
  Point PeekSize() const;
  const Bitmap& PeekPicture() const { return picture_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  Point offset_;
  Bitmap picture_;
};

// A cel that also carries a collision outline.
class CelluloidWithContour : public Celluloid {
 public:
  explicit CelluloidWithContour(StreamableInit init) : Celluloid(init), outline_(init) {}
  CelluloidWithContour(Point offset, const Bitmap& picture, const Shape& outline)
      : Celluloid(offset, picture), outline_(outline) {}
  CelluloidWithContour(const CelluloidWithContour& other) = default;

  const Object* PeekShape() const override { return &outline_; }

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new CelluloidWithContour(*this); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  Shape outline_;
};
