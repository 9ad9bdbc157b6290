#include "foundation/array.h"

#include <algorithm>

#include "foundation/object.h"
#include "foundation/report.h"

REPORT_SOURCE("OBJARRAY");

Array::Array(uint32_t size) {
  if (size > 0) {
    thearray_ = new Object*[size];
    size_ = size;
  }
}

Array& Array::operator=(const Array& other) {
  if (!CHECK_TEXT(thearray_ != NULL, "_thearray != NULL") || this == &other) return *this;
  Object** copy = other.size_ > 0 ? new Object*[other.size_] : nullptr;
  std::copy(other.thearray_, other.thearray_ + other.size_, copy);
  delete[] thearray_;
  thearray_ = copy;
  size_ = other.size_;
  return *this;
}

Array::~Array() {
  // A collection made for reading that read nothing never had storage; that is fine.
  delete[] thearray_;
}

void Array::Resize(uint32_t newsize) {
  if (!PRECONDITION(newsize > 0)) return;
  auto** resized = new Object*[newsize];
  std::copy(thearray_, thearray_ + std::min(size_, newsize), resized);
  delete[] thearray_;
  thearray_ = resized;
  size_ = newsize;
}

Object*& Array::operator[](uint32_t index) {
  // A bad index must not touch memory even when the handler returns.
  static Object* spare;
  if (!PRECONDITION_TEXT(index < size_, "index < _size")) return spare = NILOBJECT;
  return thearray_[index];
}

Object* Array::operator[](uint32_t index) const {
  if (!PRECONDITION_TEXT(index < size_, "index < _size")) return NILOBJECT;
  return thearray_[index];
}
