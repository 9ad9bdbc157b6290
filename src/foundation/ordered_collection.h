/*
 * Declares an ordered, growable collection of object pointers, its iterator, and a stack built on
 * such a collection. The iterator holds only a reference and a position, so it sees changes made
 * to the collection while it runs.
 */
#pragma once

#include "foundation/array.h"
#include "foundation/container.h"

// A growable array of elements, indices 0 to count - 1.
class OrderedCollection : public SequenceCollection {
 public:
  // Serves as the starting size, the step by which AddAfter grows the array, and the size Flush
  // shrinks to: a full default collection goes from 101 to 202.
  static constexpr int32_t kDefaultCapacity = 101;

  explicit OrderedCollection(int32_t capacity = kDefaultCapacity);
  explicit OrderedCollection(StreamableInit);
  // Not supported: reported, and the copy is empty.
  OrderedCollection(const OrderedCollection& other);
  OrderedCollection& operator=(const OrderedCollection& other);

  Object* Add(Object* p) override;
  Object* AddAtTail(Object* p) override;
  Object* AddAtHead(Object* p) override;
  Object* AddAfter(int32_t index, Object* p) override;
  // Hands the element back undeleted.
  Object* RemoveAt(int32_t index);
  int32_t IndexOf(const Object& x) const override;
  Object* Find(const Object& x) const override;
  Object* Detach(const Object& x) override;
  Object* First() const override;
  Object* Last() const override;
  Object* At(int32_t index) const override;
  Object*& ItemRef(int32_t index) override;
  Object* LastThat(CondFuncType cond, void* arg) const override;
  void Flush() override;
  // Sets the capacity to n, up or down, but not below the count.
  void Reserve(int32_t n);
  int32_t Capacity() const { return static_cast<int32_t>(items_.Size()); }

  bool IsEqual(const Object& other) const override;
  int32_t GetItemsInContainer() const override { return count_; }
  Iterator* InitIterator() const override;
  Object* Clone() const override;

 protected:
  void PrepareFor(int32_t count) override;

 private:
  bool InRange(int32_t index) const;

  // Stays between 0 and Capacity(). Slots from count_ on may hold stale pointers.
  int32_t count_ = 0;
  Array items_;
};

class OrderedIterator : public Iterator {
 public:
  explicit OrderedIterator(const OrderedCollection& collection) : collection_(collection) {}
  Object* Current() override;
  int HasMore() override;
  Object* Next() override;
  void Restart() override { position_ = 0; }

 private:
  // Must outlive the iterator.
  const OrderedCollection& collection_;
  // The index Next will return. Removing an element before it makes the iterator skip one.
  int32_t position_ = 0;
};

// Bottom at index 0; its users work on the member collection.
class Stack : public Container {
 public:
  Stack() = default;
  explicit Stack(StreamableInit) : items(streamableInit) {}

  void Flush() override { items.Flush(); }
  int32_t GetItemsInContainer() const override { return items.GetItemsInContainer(); }
  Iterator* InitIterator() const override { return items.InitIterator(); }
  Object* Clone() const override;
  void ReadFrom(ObjectInput& in) override { items.ReadFrom(in); }

  OrderedCollection items;
};
