/*
 * Implements a ring of singly linked nodes closed by a sentinel that is a member of the list
 * itself. An empty list is the sentinel pointing to itself with tail_ on it too, so insertion
 * needs no special case for it. Insertions go through InsertAfter and removals through RemoveFirst
 * or DetachFirst, which keep links, tail_ and count_ in step. Nodes belong to the list, while the
 * items are left alone when nodes are deleted.
 */
#include "foundation/list.h"

#include "foundation/factory.h"
#include "foundation/report.h"

REPORT_SOURCE("LISTIMPL");

REGISTER_STREAMABLE(List);

List::List() : tail_(&sentinel_), sentinel_{&sentinel_, NILOBJECT} {}

List::List(Object* first) : List() { Add(first); }

List::List(const List& other) : List() {
  for (const Node* node = other.sentinel_.next; node != &other.sentinel_; node = node->next) {
    Add(CloneObject(node->item));
  }
}

List& List::operator=(const List&) {
  PRECONDITION(0);
  return *this;
}

List::~List() { Flush(); }

// Inserting after the sentinel makes a new head, and inserting after tail_ a new last node. In an
// empty list both are the same node, so tail_ moves there as well.
List::Node* List::InsertAfter(Node* node, Object* p) {
  Node* inserted = new Node{node->next, p};
  node->next = inserted;
  if (node == tail_) tail_ = inserted;
  ++count_;
  return inserted;
}

// Index 0 is the first node; index 2 follows two links from it. The range check matters because
// the ring would otherwise lead back through the sentinel.
List::Node* List::NodeAt(int32_t index) const {
  if (index < 0 || index >= count_) return nullptr;
  Node* node = sentinel_.next;
  while (index-- > 0) node = node->next;
  return node;
}

Object* List::Add(Object* p) { return InsertAfter(tail_, p)->item; }
Object* List::AddAtTail(Object* p) { return InsertAfter(tail_, p)->item; }
Object* List::AddAtHead(Object* p) { return InsertAfter(&sentinel_, p)->item; }

Object* List::AddAfter(int32_t index, Object* p) {
  Node* node = NodeAt(index);
  return node == nullptr ? NILOBJECT : InsertAfter(node, p)->item;
}

Object*& List::ItemRef(int32_t index) {
  Node* target = NodeAt(index);
  // With no node there, the sentinel's slot keeps callers off freed memory.
  if (!PRECONDITION(target != NULL)) return (sentinel_.item = NILOBJECT);
  return target->item;
}

Object* List::RemoveFirst() {
  Node* first = sentinel_.next;
  if (first == &sentinel_) return NILOBJECT;
  sentinel_.next = first->next;
  // Taking the only node empties the list, so tail_ must go back to the sentinel before the node
  // is deleted.
  if (tail_ == first) tail_ = &sentinel_;
  --count_;
  Object* item = first->item;
  delete first;
  return item;
}

// Walks with the node before the candidate, because a single link can be closed only from there.
// When the last node goes, that previous node becomes the tail, which is the sentinel if nothing
// is left. The item is handed to the caller undeleted.
template <class Match>
Object* List::DetachFirst(Match match) {
  for (Node* previous = &sentinel_; previous->next != &sentinel_; previous = previous->next) {
    Node* node = previous->next;
    if (!match(*node->item)) continue;
    previous->next = node->next;
    if (tail_ == node) tail_ = previous;
    --count_;
    Object* item = node->item;
    delete node;
    return item;
  }
  return NILOBJECT;
}

Object* List::Detach(const Object& x) {
  return DetachFirst([&x](const Object& item) { return x.IsEqual(item); });
}

Object* List::DetachSame(const Object& x) {
  return DetachFirst([&x](const Object& item) { return &item == &x; });
}

// On an empty list this reads the sentinel's own item, as Last does.
Object* List::First() const { return sentinel_.next->item; }
Object* List::Last() const { return tail_->item; }

void List::ForEach(IterFuncType fn, void* arg) {
  for (Node* node = sentinel_.next; node != &sentinel_; node = node->next) fn(*node->item, arg);
}

void List::Flush() {
  Node* node = sentinel_.next;
  while (node != &sentinel_) {
    // The link must be read before the node that holds it is deleted.
    Node* next = node->next;
    delete node;
    node = next;
  }
  sentinel_.next = &sentinel_;
  tail_ = &sentinel_;
  count_ = 0;
}

Iterator* List::InitIterator() const { return new ListIterator(*this); }

Object* List::Clone() const { return new List(*this); }

ListIterator::ListIterator(const List& list) : list_(list), current_(list.sentinel_.next) {}

Object* ListIterator::Current() {
  if (current_ == &list_.sentinel_) current_ = current_->next;
  return current_->item;
}

int ListIterator::HasMore() { return current_->item != NILOBJECT ? 1 : 0; }

// Steps over the sentinel before reading, so a call after the end starts again at the head: with
// items A and B, three calls give A, B, A. HasMore is what tells the caller to stop.
Object* ListIterator::Next() {
  if (current_ == &list_.sentinel_) current_ = current_->next;
  Object* item = current_->item;
  current_ = current_->next;
  return item;
}

void ListIterator::Restart() { current_ = list_.sentinel_.next; }

Queue& Queue::operator=(const Queue&) {
  PRECONDITION(0);
  return *this;
}
