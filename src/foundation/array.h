#pragma once

#include <cstdint>

class Object;

// A block of Object* slots; the slots are not initialised.
class Array {
 public:
  explicit Array(uint32_t size = 0);
  Array(const Array&) = delete;
  Array& operator=(const Array& other);
  ~Array();

  // Keeps the old contents, as many slots as fit.
  void Resize(uint32_t newsize);
  Object*& operator[](uint32_t index);
  Object* operator[](uint32_t index) const;
  uint32_t Size() const { return size_; }

 private:
  Object** thearray_ = nullptr;
  uint32_t size_ = 0;
};
