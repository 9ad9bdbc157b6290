#pragma once

#include "foundation/object.h"

// A NUL-terminated text whose buffer grows in 8-byte grains.
class ObjString : public Sortable {
 public:
  ObjString();
  explicit ObjString(StreamableInit);
  ObjString(const char* text);  // NOLINT: strings convert from literals on purpose
  ObjString(const ObjString& other);
  ObjString& operator=(const ObjString& other);
  ~ObjString() override;

  friend ObjString operator+(const ObjString& a, const ObjString& b);

  void DeleteAt(uint32_t position, uint32_t count);
  void InsertAt(uint32_t position, char character);
  char CharAt(uint32_t index) const;

  uint32_t Length() const { return length_; }
  uint32_t Capacity() const { return capacity_; }
  const char* Text() const { return text_; }

  int32_t Compare(const Sortable& other) const override;
  uint32_t HashValue() const override;
  void PrintOn(std::ostream& os) const override;
  Object* Clone() const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  // The capacity a text of length bytes gets.
  static uint32_t CapacityFor(uint32_t length) { return ((length + 8) / 8) * 8; }
  // The string hash, also used for class names and string keys.
  static uint32_t HashOf(const char* text, uint32_t length);

 private:
  void Assign(const char* text, uint32_t length);

  uint32_t capacity_ = 0;
  uint32_t length_ = 0;
  char* text_ = nullptr;
};
