#pragma once

#include <cstdint>
#include <ios>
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
  // appear in the text form. A class takes its base first, then its own
  // fields in declaration order:
  //   void Flipper::ReadFrom(ObjectInput& in) {
  //     GameDecorator::ReadFrom(in);
  //     in.Field(keyCode, "keyCode");   // int32
  //     inner = in.ReadObject("inner"); // a reference
  //     in.Member(origin, "origin");    // a member held by value
  //   }
  void Field(int32_t& value, const char* name);
  void Field(uint32_t& value, const char* name);
  void Field(float& value, const char* name);
  void Field(double& value, const char* name);
  void Bytes(void* data, uint32_t size, const char* name);
  // Like Bytes, for bytes that are text.
  void Chars(char* text, uint32_t size, const char* name);
  // A reference: the object itself, or a back-reference to one already read.
  Object* ReadObject(const char* name = nullptr);
  // A reference to an object the caller will own (a decorator's inner
  // component, a group's child). An object still being read would own
  // itself or its own owner, and one already owned would be deleted twice:
  // both are reported, and the answer is NILOBJECT on a bad stream.
  Object* ReadOwned(const char* name = nullptr);
  // A member held by value: only its fields, in place.
  void Member(Object& member, const char* name);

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
  enum class Standing : uint8_t { Reading, Read, Owned };

  void ReadField(void* data, uint32_t size, FieldKind kind, const char* name);
  Object* ReadReference(const char* name, bool owned);
  Object* ReadBody(const char* name, bool owned, bool& created);
  bool Claim(int32_t index);

  int32_t depth_ = 0;
  OrderedCollection* objects_;
  // By index, like objects_.
  std::vector<Standing> standing_;
};

class ObjectOutput : public ObjectIO {
 public:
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

  int32_t Depth() const { return depth_; }

 private:
  int32_t depth_ = 0;
  IdentityMap* objects_;
};
