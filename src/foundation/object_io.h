#pragma once

#include <cstdint>
#include <ios>
#include <memory>
#include <type_traits>
#include <vector>

#include "foundation/object.h"

class OrderedCollection;
class IdentityMap;

// A stream of objects over a file stream it does not own.
class ObjectIO {
 public:
  enum StateBit : uint32_t {
    EndOfData = 1,
    OperationFailed = 2,
    StreamBad = 4,
    HardFailure = 0x80,
  };

  explicit ObjectIO(std::ios& stream) : stream_(stream) {}
  ObjectIO(const ObjectIO&) = delete;
  ObjectIO& operator=(const ObjectIO&) = delete;
  virtual ~ObjectIO() = default;

  uint32_t State() const { return state_; }
  void SetState(uint32_t bits) { state_ |= bits; }
  void ClearState() { state_ = 0; }
  // Collections stop reading and writing elements on these bits.
  bool Broken() const { return (state_ & (StreamBad | HardFailure)) != 0; }
  std::ios& Stream() const { return stream_; }

 private:
  std::ios& stream_;
  uint32_t state_ = 0;
};

// The kind of a named field; a text form uses it to print the value.
enum class FieldKind { Int32, UInt32, Float32, Float64, Bytes, Chars };

class ObjectInput : public ObjectIO {
 public:
  // For the rare check a Fields list must make between two fields.
  static constexpr bool kReading = true;

  explicit ObjectInput(std::ios& stream);
  ~ObjectInput() override;

  // The next byte (0..255), or -1 at the end of the data (state bits 1 and 2).
  virtual int32_t Get() = 0;
  // Copies up to count bytes; bits 1 and 2 when the data ends early, bit 1
  // alone when it ends exactly after the last byte.
  virtual void Read(void* buffer, uint32_t count) = 0;
  // Bytes the stream still holds (UINT64_MAX when it cannot tell).
  virtual uint64_t Remaining() const = 0;

  // Whether count items of at least width bytes each can still follow.
  // Every count read from a stream is checked with it before use.
  bool Holds(int64_t count, uint32_t width) const;

  // Named fields: in binary exactly Read of the field's width; the names
  // appear in the text form. A class lists its stream form once, for
  // ObjectInput and ObjectOutput alike: its base first, then its own fields
  // in declaration order (`self` is const when writing):
  //   template <class Self, class IO>
  //   void Flipper::Fields(Self& self, IO& io) {
  //     StreamBase<GameDecorator>(self, io);
  //     io.Field(self.keyCode, "keyCode");      // int32
  //     io.Reference(self.target, "target");    // a reference
  //     io.Member(self.origin, "origin");       // a member held by value
  //   }
  //   void Flipper::ReadFrom(ObjectInput& in) { Fields(*this, in); }
  //   void Flipper::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
  // What a read does beyond its fields (checks, derived state, objects it
  // comes to own) stays in ReadFrom, around the call.
  void Field(int32_t& value, const char* name);
  void Field(uint32_t& value, const char* name);
  void Field(float& value, const char* name);
  void Field(double& value, const char* name);
  void Bytes(void* data, uint32_t size, const char* name);
  // Like Bytes, for bytes that are text.
  void Chars(char* text, uint32_t size, const char* name);
  // A reference: the object itself, or a back-reference to one already read.
  // NILOBJECT, with nothing read, once the stream is broken or anything was
  // reported since this reader began.
  Object* ReadObject(const char* name = nullptr);
  // A reference to an object the caller will own (a decorator's inner
  // component, a group's child). An object still being read would own
  // itself or its own owner, and one already owned would be deleted twice:
  // both are reported, and the answer is NILOBJECT on a bad stream.
  Object* ReadOwned(const char* name = nullptr);
  // A group's child: owned as ReadOwned's are, but it may also be one
  // companion's.
  Object* ReadChild(const char* name = nullptr);
  // An object that joins its reader's group as a child (a ball's shade): a
  // group's child or an object no one owns yet, never one still being read,
  // another's inner or another companion's, so that it has one owner.
  Object* ReadCompanion(const char* name = nullptr);
  // A share of an object its holders count (a picture's store, a polygon, a
  // ReferenceCount): any number of shares, but never an owner's object.
  Object* ReadShared(const char* name = nullptr);
  // A reference the reader uses at once (a performer it watches): never an
  // object still being read, whose fields are not all there yet.
  Object* ReadWhole(const char* name = nullptr);
  // A member held by value: only its fields, in place.
  void Member(Object& member, const char* name);
  // A reference taken as a T; one of another class reads as nullptr, which
  // the reader's ReadFrom checks.
  template <class T>
  void Reference(T*& object, const char* name) {
    Object* read = ReadObject(name);
    if constexpr (std::is_same_v<T, Object>) {
      object = read;
    } else {
      object = dynamic_cast<T*>(read);
    }
  }
  // A scalar streamed in another type of the same width than its member's.
  template <class Wire, class T>
  void FieldAs(T& value, const char* name) {
    static_assert(sizeof(Wire) == sizeof(T));
    Wire wire = static_cast<Wire>(value);
    Field(wire, name);
    value = static_cast<T>(wire);
  }
  // A shared handle (a RefCount): the object it shares.
  template <class Handle>
  void Shared(Handle& handle, const char* name) {
    handle.ReadFrom(*this, name);
  }
  // A reference the reader uses at once (see ReadWhole), taken as a T as
  // Reference takes one.
  template <class T>
  void Whole(T*& object, const char* name) {
    object = dynamic_cast<T*>(ReadWhole(name));
  }
  // A share of a counted object (see ReadShared), taken as a T.
  template <class T>
  void SharedReference(T*& object, const char* name) {
    object = dynamic_cast<T*>(ReadShared(name));
  }
  // A member collection whose holder deletes its elements: each element it
  // reads is owned, by this collection alone (which may list one twice).
  void OwnedMember(Object& member, const char* name);

  // While one lives, the plain references read are owned by its owner (which
  // may take one twice): with Elements those the owner reads itself, at the
  // depth it reads them (a collection's elements); with Tree also all they
  // reach, at any depth, where no Elements scope inside takes them (what a
  // map of sequences or scripts holds is the map's to delete).
  class Owning {
   public:
    enum Reach { Elements, Tree };
    Owning(ObjectInput& in, const Object& owner, Reach reach);
    Owning(const Owning&) = delete;
    Owning& operator=(const Owning&) = delete;
    ~Owning();

   private:
    ObjectInput& in_;
    const Object* outerOwner_;
    int32_t outerDepth_;
    Reach reach_;
  };
  bool InOwnedTree() const { return treeOwner_ != nullptr; }
  // Reads what `body` reads inside an Owning scope of `reach`: the streamed
  // form is the same either way, so a Fields list names it for both.
  template <class Body>
  void Owned(const Object& owner, Owning::Reach reach, Body body) {
    Owning scope(*this, owner, reach);
    body();
  }

  int32_t Depth() const { return depth_; }
  int32_t ObjectsRead() const;

 protected:
  // Hooks for a tracing reader; the binary reader ignores them. TraceStart
  // comes before the bytes of each item, the other hooks after them.
  virtual void TraceStart() {}
  virtual void TraceField(FieldKind, const char* /*name*/) {}
  virtual void TraceObjectBegin(const char* /*name*/, const char* /*className*/) {}
  virtual void TraceReference(const char* /*name*/, int32_t /*index*/) {}
  // At the end of every ReadObject; created tells whether an object's fields end here.
  virtual void TraceReferenceEnd(bool /*created*/) {}
  virtual void TraceMemberBegin(const char* /*name*/, const char* /*className*/) {}
  virtual void TraceMemberEnd() {}

 private:
  enum class Standing : uint8_t { Reading, Read, Owned, Child, Companion, ChildAndCompanion, Shared };
  enum class Hold : uint8_t { Reference, Owned, Child, Companion, Whole, Shared };

  void ReadField(void* data, uint32_t size, FieldKind kind, const char* name);
  Object* ReadReference(const char* name, Hold hold);
  Object* ReadBody(const char* name, Hold hold, const Object* owner, bool& created);
  // Takes a back reference as `hold` says; false when the stream is refused.
  bool Claim(int32_t index, Hold hold, const Object* owner);

  int32_t depth_ = 0;
  std::unique_ptr<OrderedCollection> objects_;
  // By index, like objects_; owners_ names the collection an object is owned
  // by, where one is.
  std::vector<Standing> standing_;
  std::vector<const Object*> owners_;
  uint64_t reportsAtStart_;
  // The innermost Owning scopes: of elements (and the depth they are read
  // at), and of a tree.
  const Object* elementsOwner_ = nullptr;
  int32_t elementsDepth_ = -1;
  const Object* treeOwner_ = nullptr;
};

class ObjectOutput : public ObjectIO {
 public:
  static constexpr bool kReading = false;

  explicit ObjectOutput(std::ios& stream);
  ~ObjectOutput() override;

  // Writes one byte; bit 4 when the stream cannot take it.
  virtual void Put(int32_t byte) = 0;
  // Nothing when the state has bit 2, 4 or 0x80; a short write sets bit 4.
  virtual void Write(const void* buffer, uint32_t count) = 0;

  void Field(int32_t value, const char* name);
  void Field(uint32_t value, const char* name);
  void Field(float value, const char* name);
  void Field(double value, const char* name);
  void Bytes(const void* data, uint32_t size, const char* name);
  void Chars(const char* text, uint32_t size, const char* name);
  void WriteObject(const Object* object, const char* name = nullptr);
  void Member(const Object& member, const char* name);
  // The writing halves of ObjectInput's Reference, Whole, SharedReference,
  // FieldAs, Shared, OwnedMember and Owned.
  // A null reference, as a released handle holds, is written as NILOBJECT.
  void Reference(const Object* object, const char* name) { WriteObject(object != nullptr ? object : NILOBJECT, name); }
  void Whole(const Object* object, const char* name) { Reference(object, name); }
  void SharedReference(const Object* object, const char* name) { Reference(object, name); }
  void OwnedMember(const Object& member, const char* name) { Member(member, name); }
  template <class Body>
  void Owned(const Object&, int /*reach*/, Body body) {
    body();
  }
  template <class Wire, class T>
  void FieldAs(const T& value, const char* name) {
    static_assert(sizeof(Wire) == sizeof(T));
    Field(static_cast<Wire>(value), name);
  }
  template <class Handle>
  void Shared(const Handle& handle, const char* name) {
    handle.WriteTo(*this, name);
  }

  int32_t Depth() const { return depth_; }

 private:
  int32_t depth_ = 0;
  std::unique_ptr<IdentityMap> objects_;
};

// In a class's Fields: the stream form of its base class, before its own.
template <class Base>
void StreamBase(Base& self, ObjectInput& in) {
  self.Base::ReadFrom(in);
}
template <class Base>
void StreamBase(const Base& self, ObjectOutput& out) {
  self.Base::WriteTo(out);
}
