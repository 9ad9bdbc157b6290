/*
 * Holds an int32_t as a Sortable object, so that code working on objects can compare, hash, print,
 * clone and stream it.
 */
#pragma once

#include "foundation/object.h"

class ObjectInt : public Sortable {
 public:
  explicit ObjectInt(int32_t value = 0) : value_(value) {}
  /* Leaves value_ at its initialiser, 0. */
  explicit ObjectInt(StreamableInit) {}

  int32_t Value() const { return value_; }
  void SetValue(int32_t value) { value_ = value; }

  int32_t Compare(const Sortable& other) const override;
  uint32_t HashValue() const override;
  void PrintOn(std::ostream& os) const override;
  Object* Clone() const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t value_ = 0;
};
