#pragma once

#include <memory>

#include "foundation/container.h"

class AbstractMatrices : public Container {};

// A width x height grid of references; element (x, y) at y * width + x.
class Matrices : public AbstractMatrices {
 public:
  struct Table {
    Table(uint32_t width, uint32_t height);
    uint32_t width;
    uint32_t height;
    std::unique_ptr<Object*[]> data;
  };

  Matrices(uint32_t width, uint32_t height);
  explicit Matrices(StreamableInit) {}
  // Not supported: reported; the copy has no table.
  Matrices(const Matrices& other);
  Matrices& operator=(const Matrices& other);

  Object*& ItemRef(uint32_t x, uint32_t y);
  Object* At(uint32_t x, uint32_t y) const;
  uint32_t Width() const { return matrix_ ? matrix_->width : 0; }
  uint32_t Height() const { return matrix_ ? matrix_->height : 0; }

  void Flush() override;
  int32_t GetItemsInContainer() const override;
  Iterator* InitIterator() const override;
  Object* Clone() const override { return new Matrices(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  std::unique_ptr<Table> matrix_;
};
