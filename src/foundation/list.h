#pragma once

#include "foundation/container.h"

// A singly linked circular list with a sentinel node.
class List : public SequenceCollection {
 public:
  List();
  explicit List(Object* first);
  explicit List(StreamableInit) : List() {}
  // A deep copy: every item through CloneObject.
  List(const List& other);
  // Not supported: reported, nothing changes.
  List& operator=(const List& other);
  ~List() override;

  Object* Add(Object* p) override;
  Object* AddAtTail(Object* p) override;
  Object* AddAtHead(Object* p) override;
  Object* AddAfter(int32_t index, Object* p) override;
  Object*& ItemRef(int32_t index) override;
  Object* RemoveFirst();
  Object* Detach(const Object& x) override;
  // Takes out the entry that is x itself, not one merely equal to it.
  Object* DetachSame(const Object& x);
  Object* First() const override;
  Object* Last() const override;
  void ForEach(IterFuncType fn, void* arg) override;
  void Flush() override;

  int32_t GetItemsInContainer() const override { return count_; }
  Iterator* InitIterator() const override;
  Object* Clone() const override;

 private:
  friend class ListIterator;
  struct Node {
    Node* next;
    Object* item;
  };
  Node* NodeAt(int32_t index) const;
  Node* InsertAfter(Node* node, Object* p);
  template <class Match>
  Object* DetachFirst(Match match);

  Node* tail_;
  int32_t count_ = 0;
  Node sentinel_;
};

class ListIterator : public Iterator {
 public:
  explicit ListIterator(const List& list);
  Object* Current() override;
  int HasMore() override;
  Object* Next() override;
  void Restart() override;

 private:
  const List& list_;
  const List::Node* current_;
};

// Front at the head; users Add to the member list and take with RemoveFirst.
class Queue : public Container {
 public:
  Queue() = default;
  explicit Queue(StreamableInit) {}
  Queue(const Queue& other) : Container(), items(other.items) {}
  Queue& operator=(const Queue& other);

  void Flush() override { items.Flush(); }
  int32_t GetItemsInContainer() const override { return items.GetItemsInContainer(); }
  Iterator* InitIterator() const override { return items.InitIterator(); }
  Object* Clone() const override { return new Queue(*this); }
  void ReadFrom(ObjectInput& in) override { items.ReadFrom(in); }

  List items;
};
