#include "foundation/array.h"

#include <algorithm>

#include "foundation/object.h"
#include "foundation/report.h"

REPORT_SOURCE("OBJARRAY");

Array::Array(uint32_t size) {
  if (size > 0) {
    _thearray = new Object*[size];
    _size = size;
  }
}

Array& Array::operator=(const Array& other) {
  if (!CHECK_TEXT(_thearray != NULL, "_thearray != NULL") || this == &other) return *this;
  Object** copy = other._size > 0 ? new Object*[other._size] : nullptr;
  std::copy(other._thearray, other._thearray + other._size, copy);
  delete[] _thearray;
  _thearray = copy;
  _size = other._size;
  return *this;
}

Array::~Array() {
  // A collection made for reading that read nothing never had storage; that is fine.
  delete[] _thearray;
}

void Array::Resize(uint32_t newsize) {
  if (!PRECONDITION(newsize > 0)) return;
  auto** resized = new Object*[newsize];
  std::copy(_thearray, _thearray + std::min(_size, newsize), resized);
  delete[] _thearray;
  _thearray = resized;
  _size = newsize;
}

Object*& Array::operator[](uint32_t index) {
  // A bad index must not touch memory even when the handler returns.
  static Object* spare;
  if (!PRECONDITION_TEXT(index < _size, "index < _size")) return spare = NILOBJECT;
  return _thearray[index];
}

Object* Array::operator[](uint32_t index) const {
  if (!PRECONDITION_TEXT(index < _size, "index < _size")) return NILOBJECT;
  return _thearray[index];
}
