#pragma once

#include <ostream>

#include "foundation/object_int.h"

// An ObjectInt that counts its destructions, to see what a container deletes.
class Tracked : public ObjectInt {
 public:
  explicit Tracked(int32_t value) : ObjectInt(value) {}
  ~Tracked() override { ++Destroyed(); }
  Object* Clone() const override { return new Tracked(Value()); }

  static int& Destroyed() {
    static int destroyed = 0;
    return destroyed;
  }
};
