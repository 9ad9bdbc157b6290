/*
 * Stores a grid of object references in one flat array and streams it by size and elements. Cells
 * without an object hold NILOBJECT, which counting and iteration pass over. Element access is
 * checked against the current size, which is 0 by 0 while there is no table. An object made for
 * streaming starts without a table and gets one in ReadFrom.
 */
#include "foundation/matrices.h"

#include <algorithm>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"

REPORT_SOURCE("MATRICES");

namespace {

// Visits the elements that are not NILOBJECT, x-major then y.
class MatricesIterator : public Iterator {
 public:
  // Skipping at once keeps the rule that the position is either on a real element or past the end,
  // which Current relies on.
  explicit MatricesIterator(const Matrices& matrices) : matrices_(matrices) { Skip(); }
  Object* Current() override { return HasMore() ? matrices_.At(x_, y_) : NILOBJECT; }
  // A table without rows has no elements, however many columns it has.
  int HasMore() override { return x_ < matrices_.Width() && y_ < matrices_.Height() ? 1 : 0; }
  // Takes the element first, then moves one cell and on over empty ones. At the end nothing
  // advances and the answer is NILOBJECT.
  Object* Next() override {
    Object* element = Current();
    if (HasMore()) Advance();
    Skip();
    return element;
  }
  void Restart() override {
    x_ = y_ = 0;
    Skip();
  }

 private:
  // Runs down y before stepping x: with height 3, (0, 2) is followed by (1, 0).
  void Advance() {
    if (++y_ >= matrices_.Height()) {
      y_ = 0;
      ++x_;
    }
  }
  void Skip() {
    while (HasMore() && matrices_.At(x_, y_) == NILOBJECT) Advance();
  }

  const Matrices& matrices_;
  uint32_t x_ = 0;
  uint32_t y_ = 0;
};

}  // namespace

Matrices::Table::Table(uint32_t w, uint32_t h) : width(w), height(h), data(std::make_unique<Object*[]>(size_t{w} * h)) {
  // make_unique leaves null pointers, but an empty cell must be NILOBJECT, so each one is filled.
  std::fill(data.get(), data.get() + size_t{w} * h, NILOBJECT);
}

Matrices::Matrices(uint32_t width, uint32_t height) : matrix_(std::make_unique<Table>(width, height)) {}

Matrices::Matrices(const Matrices&) : AbstractMatrices() { PRECONDITION(0); }

Matrices& Matrices::operator=(const Matrices&) {
  PRECONDITION(0);
  return *this;
}

Object*& Matrices::ItemRef(uint32_t x, uint32_t y) {
  uint32_t _x = Width();
  uint32_t _y = Height();
  // Outside the table, a spare slot keeps callers off foreign memory.
  static Object* spare;
  // The spare slot is shared by all tables and reset on each bad call, so that a value written
  // through it earlier is not seen again.
  if (!CHECK((x < _x) && (y < _y))) return spare = NILOBJECT;
  // Rows lie one after another: with width 4, element (1, 2) is at 2 * 4 + 1 = 9.
  return matrix_->data[size_t{y} * _x + x];
}

Object* Matrices::At(uint32_t x, uint32_t y) const {
  uint32_t _x = Width();
  uint32_t _y = Height();
  if (!CHECK((x < _x) && (y < _y))) return NILOBJECT;
  return matrix_->data[size_t{y} * _x + x];
}

// Empties the cells but keeps the table and its size; the objects themselves are not deleted.
void Matrices::Flush() {
  if (matrix_) std::fill(matrix_->data.get(), matrix_->data.get() + size_t{Width()} * Height(), NILOBJECT);
}

int32_t Matrices::GetItemsInContainer() const {
  if (!matrix_) return 0;
  const size_t cells = size_t{Width()} * Height();
  return static_cast<int32_t>(cells - std::count(matrix_->data.get(), matrix_->data.get() + cells, NILOBJECT));
}

Iterator* Matrices::InitIterator() const { return new MatricesIterator(*this); }

void Matrices::ReadFrom(ObjectInput& in) {
  // Reading only fills an object that has no table yet, so existing references are not replaced.
  if (!CHECK_TEXT(matrix_ == NULL, "_matrix == NULL")) return;
  int32_t width = 0;
  int32_t height = 0;
  in.Field(width, "width");
  in.Field(height, "height");
  // Every element reference takes at least one byte; and as the loops run over
  // each side even when the other is 0, neither may be longer than the data.
  if (!CHECK(in.Holds(width, 1) && in.Holds(height, 1) && in.Holds(int64_t{width} * height, 1))) {
    in.SetState(ObjectIO::StreamBad);
    return;
  }
  matrix_ = std::make_unique<Table>(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
  for (int32_t x = 0; x < width; ++x) {
    // The order, x outside and y inside, must match WriteTo, although it differs from the order in
    // memory. If the stream breaks, the cells not reached stay NILOBJECT.
    for (int32_t y = 0; y < height && !in.Broken(); ++y) {
      ItemRef(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) = in.ReadObject("element");
    }
  }
}

void Matrices::WriteTo(ObjectOutput& out) const {
  if (!CHECK_TEXT(matrix_ != NULL, "_matrix != NULL")) return;
  out.Field(static_cast<int32_t>(Width()), "width");
  out.Field(static_cast<int32_t>(Height()), "height");
  for (uint32_t x = 0; x < Width(); ++x) {
    for (uint32_t y = 0; y < Height() && !out.Broken(); ++y) out.WriteObject(At(x, y), "element");
  }
}
