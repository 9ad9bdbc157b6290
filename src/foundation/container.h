#pragma once

#include "foundation/object.h"

using IterFuncType = void (*)(Object& element, void* arg);
using CondFuncType = int (*)(const Object& element, void* arg);

// Walks a container; the caller owns it.
class Iterator {
 public:
  virtual Object* Current() = 0;
  virtual int HasMore() = 0;
  virtual Object* Next() = 0;
  virtual void Restart() = 0;
  virtual ~Iterator() = default;
};

// Containers never own their elements; owners call FlushDestroy.
class Container : public Object {
 public:
  Container() = default;

  virtual void Flush() = 0;
  // Deletes every distinct element once (never NILOBJECT), then flushes.
  virtual void FlushDestroy();
  virtual void ForEach(IterFuncType fn, void* arg);
  virtual Object* FirstThat(CondFuncType cond, void* arg) const;
  virtual int32_t GetItemsInContainer() const = 0;
  virtual Iterator* InitIterator() const = 0;
  virtual Object* LastThat(CondFuncType cond, void* arg) const;
  virtual void PrintHeader(std::ostream& os) const;
  virtual void PrintSeparator(std::ostream& os) const;
  virtual void PrintTrailer(std::ostream& os) const;

  uint32_t HashValue() const override;
  bool IsEqual(const Object& other) const override;
  void PrintOn(std::ostream& os) const override;
  void WriteTo(ObjectOutput& out) const override;

 protected:
  Container(const Container&) = default;
  Container& operator=(const Container&) = default;
};

class Collection : public Container {
 public:
  virtual Object* Find(const Object& x) const;
  virtual bool HasMember(const Object& x) const;
  virtual Object* Add(Object* p) = 0;
  virtual int32_t OccurrencesOf(const Object& x) const;
  virtual Object* Detach(const Object& x) = 0;
  virtual void Destroy(const Object& x);

  // Reads a count and that many references, adding each in turn.
  void ReadFrom(ObjectInput& in) override;
  // The same for an owner that takes only some classes of element: any other
  // element is reported, left out, and breaks the stream.
  void ReadFrom(ObjectInput& in, bool (*admits)(const Object& element));

 protected:
  // Called by ReadFrom with the element count before the elements are read.
  virtual void PrepareFor(int32_t count);
};

class IndexedCollection : public Collection {
 public:
  virtual Object* First() const;
  virtual int32_t IndexOf(const Object& x) const;
  virtual Object* Last() const;
  virtual Object* At(int32_t index) const;
};

class SequenceCollection : public IndexedCollection {
 public:
  virtual Object* AddAtTail(Object* p) = 0;
  // Inserts p after position index; answers p, or NILOBJECT when nothing was inserted.
  virtual Object* AddAfter(int32_t index, Object* p) = 0;
  virtual Object*& ItemRef(int32_t index) = 0;
  virtual Object* AddAtHead(Object* p) = 0;
};
