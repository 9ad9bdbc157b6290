#include "foundation/pairs.h"

#include <ostream>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"

REPORT_SOURCE("OBJPAIRS");

REGISTER_STREAMABLE(PairObjectToInt);
REGISTER_STREAMABLE(PairStringToObj);

namespace {

Object* CopyIfOwned(Object* object, int32_t owns) { return owns ? CloneObject(object) : object; }

void DeleteIfOwned(Object* object, int32_t owns) {
  if (owns && object != NILOBJECT) delete object;
}

// What an owning pair holds is its own to delete, unless it lies in a tree
// whose owner deletes all of it (the frames of a map of sequences share
// their pictures, and the map deletes each once).
Object* ReadHeld(ObjectInput& in, const Object& pair, int32_t owns, const char* name) {
  if (owns == 0 || in.InOwnedTree()) return in.ReadObject(name);
  ObjectInput::Owning held(in, pair, ObjectInput::Owning::Elements);
  return in.ReadObject(name);
}

}  // namespace

uint32_t SetOf2::HashValue() const { return Key().HashValue(); }

bool SetOf2::IsEqual(const Object& other) const {
  return other.NameOf() == NameOf() && Key().IsEqual(static_cast<const SetOf2&>(other).Key());
}

void SetOf2::PrintOn(std::ostream& os) const { os << "{" << Key() << ", " << *Value() << "}"; }

Pair::Pair(Object* first, Object* second, int32_t owns) : ShouldDeleteObject(owns), first_(first), second_(second) {}

Pair::Pair(const Pair& other)
    : SetOf2(),
      ShouldDeleteObject(other.owns_),
      first_(CopyIfOwned(other.first_, other.owns_)),
      second_(CopyIfOwned(other.second_, other.owns_)) {}

Pair::~Pair() {
  // A pair that holds one object twice deletes it once.
  if (second_ != first_) DeleteIfOwned(second_, owns_);
  DeleteIfOwned(first_, owns_);
}

void Pair::ReadFrom(ObjectInput& in) {
  in.Field(owns_, "owns");
  first_ = in.ReadObject("first");
  second_ = in.ReadObject("second");
}

void Pair::WriteTo(ObjectOutput& out) const {
  out.Field(owns_, "owns");
  out.WriteObject(first_, "first");
  out.WriteObject(second_, "second");
}

bool IdentityPair::IsEqual(const Object& other) const {
  return other.NameOf() == NameOf() && First() == static_cast<const IdentityPair&>(other).First();
}

PairStringToObj::PairStringToObj(const ObjString& key, Object* value, int32_t owns)
    : ShouldDeleteObject(owns), key_(key), value_(value) {}

PairStringToObj::PairStringToObj(const PairStringToObj& other)
    : SetOf2(), ShouldDeleteObject(other.owns_), key_(other.key_), value_(CopyIfOwned(other.value_, other.owns_)) {}

PairStringToObj::~PairStringToObj() { DeleteIfOwned(value_, owns_); }

void PairStringToObj::ReadFrom(ObjectInput& in) {
  in.Field(owns_, "owns");
  in.Member(key_, "key");
  value_ = ReadHeld(in, *this, owns_, "value");
}

void PairStringToObj::WriteTo(ObjectOutput& out) const {
  out.Field(owns_, "owns");
  out.Member(key_, "key");
  out.WriteObject(value_, "value");
}

PairObjectToInt::PairObjectToInt(Object* key, int32_t value, int32_t owns)
    : ShouldDeleteObject(owns), key_(key), value_(value) {}

PairObjectToInt::PairObjectToInt(const PairObjectToInt& other)
    : SetOf2(),
      ShouldDeleteObject(other.owns_),
      key_(CopyIfOwned(other.key_, other.owns_)),
      value_(other.value_.Value()) {}

PairObjectToInt::~PairObjectToInt() { DeleteIfOwned(key_, owns_); }

void PairObjectToInt::ReadFrom(ObjectInput& in) {
  in.Field(owns_, "owns");
  key_ = ReadHeld(in, *this, owns_, "key");
  in.Member(value_, "value");
}

void PairObjectToInt::WriteTo(ObjectOutput& out) const {
  out.Field(owns_, "owns");
  out.WriteObject(key_, "key");
  out.Member(value_, "value");
}
