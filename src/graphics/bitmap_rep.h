#pragma once

#include <cstdint>

#include "foundation/object.h"

class Painter;

// A shared pixel store. Its block starts with two uint32: width and height.
class BitmapRep : public Object {
 public:
  explicit BitmapRep(StreamableInit) {}
  // Takes ownership of a block made with new[]; the maker holds the one count.
  explicit BitmapRep(uint8_t* block) : block_(block), count_(1) {}
  ~BitmapRep() override { delete[] block_; }
  BitmapRep(const BitmapRep&) = delete;
  BitmapRep& operator=(const BitmapRep&) = delete;

  virtual void DrawOn(Painter* painter) const = 0;
  virtual uint32_t DataSize() const = 0;

  void PrintOn(std::ostream& os) const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  const uint8_t* Block() const { return block_; }
  uint32_t Width() const;
  uint32_t Height() const;

  int32_t Count() const { return count_; }
  void AddReference() { ++count_; }
  // Answers the count left.
  int32_t RemoveReference() { return --count_; }

 protected:
  // Whether a block of `size` bytes just read can be drawn and written safely.
  virtual bool IsConsistent(uint32_t size) const = 0;

  uint8_t* block_ = nullptr;
  int32_t count_ = 0;
};

// Raw pixels, column-major, bottom pixel of each column first.
class Bitimage : public BitmapRep {
 public:
  using BitmapRep::BitmapRep;
  void DrawOn(Painter* painter) const override;
  uint32_t DataSize() const override;

 protected:
  bool IsConsistent(uint32_t size) const override;
};

// Run-length columns with colour 0 transparent. The column table holds each
// column's start as an offset from the end of the table.
class Sprite : public BitmapRep {
 public:
  using BitmapRep::BitmapRep;
  void DrawOn(Painter* painter) const override;
  uint32_t DataSize() const override;
  void ReadFrom(ObjectInput& in) override;

 protected:
  bool IsConsistent(uint32_t size) const override;
  // The largest pixel value the columns may hold.
  virtual uint8_t MaxPixel() const { return 255; }
};

// Run-length columns whose pixels pick a row of the shade table (1 to 23).
class Lightmap : public Sprite {
 public:
  using Sprite::Sprite;
  void DrawOn(Painter* painter) const override;

 protected:
  uint8_t MaxPixel() const override { return 23; }
};

// A size without pixels; drawing it touches nothing.
class Translucentmap : public BitmapRep {
 public:
  using BitmapRep::BitmapRep;
  Translucentmap(uint32_t width, uint32_t height);
  void DrawOn(Painter* painter) const override;
  uint32_t DataSize() const override { return 8; }

 protected:
  bool IsConsistent(uint32_t size) const override { return size == 8; }
};
