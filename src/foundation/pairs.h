/*
 * Key-and-value records behind one interface, SetOf2, which differ in how each half is stored: as
 * a pointer to an object or as a member inside the pair. The ownership number matters for the
 * pointed-to halves; a member half lives and dies with its pair. A pair made for streaming starts
 * with owns_ at 1 and NILOBJECT in its pointer until ReadFrom runs. Copy assignment is deleted, so
 * a pair is duplicated through its copy constructor or Clone.
 */
#pragma once

#include "foundation/obj_string.h"
#include "foundation/object_int.h"

// A key and a value.
class SetOf2 : public Object {
 public:
  virtual const Object& Key() const = 0;
  virtual Object* Value() const = 0;

  uint32_t HashValue() const override;
  bool IsEqual(const Object& other) const override;
  void PrintOn(std::ostream& os) const override;
};

// Nonzero: the pair deletes its objects when destroyed and deep-copies them
// when copied; zero: it only points at them.
class ShouldDeleteObject {
 public:
  explicit ShouldDeleteObject(int32_t owns) : owns_(owns) {}
  int32_t OwnsObjects() const { return owns_; }
  // Changes the number and nothing else: no object is deleted or copied until the pair is next
  // copied or destroyed.
  void SetOwnsObjects(int32_t owns) { owns_ = owns; }

 protected:
  int32_t owns_;
};

class Pair : public SetOf2, public ShouldDeleteObject {
 public:
  Pair(Object* first, Object* second, int32_t owns = 0);
  explicit Pair(StreamableInit) : ShouldDeleteObject(1) {}
  Pair(const Pair& other);
  Pair& operator=(const Pair&) = delete;
  ~Pair() override;

  const Object& Key() const override { return *first_; }
  Object* Value() const override { return second_; }
  Object* First() const { return first_; }
  // Assigning through this reference only overwrites the pointer. The old value is not deleted,
  // even when the pair owns it, so fetch it first.
  Object*& ValueRef() { return second_; }

  Object* Clone() const override { return new Pair(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  Object* first_ = NILOBJECT;
  Object* second_ = NILOBJECT;
};

// Equal only for the very same first object.
class IdentityPair : public Pair {
 public:
  using Pair::Pair;
  bool IsEqual(const Object& other) const override;
  // Overridden because the inherited Clone would build a plain Pair, which compares differently.
  Object* Clone() const override { return new IdentityPair(*this); }
};

class PairStringToObj : public SetOf2, public ShouldDeleteObject {
 public:
  PairStringToObj(const ObjString& key, Object* value, int32_t owns = 0);
  explicit PairStringToObj(StreamableInit) : ShouldDeleteObject(1), key_(streamableInit) {}
  PairStringToObj(const PairStringToObj& other);
  PairStringToObj& operator=(const PairStringToObj&) = delete;
  ~PairStringToObj() override;

  const Object& Key() const override { return key_; }
  Object* Value() const override { return value_; }
  const ObjString& KeyString() const { return key_; }
  Object*& ValueRef() { return value_; }

  Object* Clone() const override { return new PairStringToObj(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  // Held by value, so the references from Key() and KeyString() end with the pair.
  ObjString key_;
  Object* value_ = NILOBJECT;
};

class PairObjectToInt : public SetOf2, public ShouldDeleteObject {
 public:
  PairObjectToInt(Object* key, int32_t value, int32_t owns = 0);
  explicit PairObjectToInt(StreamableInit) : ShouldDeleteObject(1), value_(streamableInit) {}
  PairObjectToInt(const PairObjectToInt& other);
  PairObjectToInt& operator=(const PairObjectToInt&) = delete;
  ~PairObjectToInt() override;

  const Object& Key() const override { return *key_; }
  // The value as an ObjectInt held by the pair.
  Object* Value() const override { return const_cast<ObjectInt*>(&value_); }
  int32_t IntValue() const { return value_.Value(); }

  Object* Clone() const override { return new PairObjectToInt(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  Object* key_ = NILOBJECT;
  // Part of the pair: the pointer Value() gives must not be deleted and ends with the pair. It
  // also lets a caller change the number through a const pair.
  ObjectInt value_;
};
