#pragma once
// A doubly linked list whose links live in the elements themselves.
#include <memory>
#include <utility>

#include "engine/core/Assert.h"

namespace vnk {

template <class T>
class LinkedList;

// The links an element of a LinkedList carries. An element derives from LinkedListHook<itself>
// and is held by shared_ptr; while linked, the list keeps it alive (next links own, previous
// links are weak, so the chain has no cycle).
template <class T>
class LinkedListHook {
public:
  // The element after this one; null at the end or when not linked.
  std::shared_ptr<T> linkNext() const { return _next; }
  // The element before this one; null at the front or when not linked.
  std::shared_ptr<T> linkPrev() const { return _prev.lock(); }
  // Whether the element is in a list now.
  bool isLinked() const { return list_ != nullptr; }

protected:
  LinkedListHook() = default;
  // Copies of an element are not in its list.
  LinkedListHook(const LinkedListHook&) {}
  LinkedListHook& operator=(const LinkedListHook&) { return *this; }
  ~LinkedListHook() = default;

private:
  friend class LinkedList<T>;
  std::weak_ptr<T> _prev;
  std::shared_ptr<T> _next;
  const LinkedList<T>* list_ = nullptr;
};

// Linking, unlinking and removing a known element take constant time and allocate nothing.
template <class T>
class LinkedList {
public:
  using Ptr = std::shared_ptr<T>;

  // An empty list.
  LinkedList() = default;
  // A list of the given elements, pushed in order.
  LinkedList(std::initializer_list<Ptr> elements) {
    for (const Ptr& e : elements) push(e);
  }
  LinkedList(const LinkedList&) = delete;
  LinkedList& operator=(const LinkedList&) = delete;
  // Unlinks every element (iteratively, so a long chain does not recurse).
  ~LinkedList() { clear(); }

  // The end elements; null when empty.
  const Ptr& first() const { return first_; }
  const Ptr& last() const { return last_; }
  // The number of elements.
  int length() const { return length_; }

  // Links t in at the end. t must not be null nor in a list already.
  void push(const Ptr& t) {
    engine::require(t != nullptr, "LinkedList.push: element is nil!");
    engine::require(hook(*t).list_ == nullptr, "LinkedList.push: element is already in a list!");
    hook(*t).list_ = this;
    hook(*t)._prev = last_;
    if (last_) {
      hook(*last_)._next = t;
    } else {
      first_ = t;
    }
    last_ = t;
    ++length_;
  }

  // Unlinks and answers the last element (its links cleared); null when empty.
  Ptr pop() {
    Ptr t = last_;
    if (t) unlink(t);
    return t;
  }
  // Unlinks and answers the first element (its links cleared); null when empty.
  Ptr popFirst() {
    Ptr t = first_;
    if (t) unlink(t);
    return t;
  }
  // The last element; null when empty.
  Ptr getLast() const { return last_; }

  // Unlinks t, joining its neighbours. t must be in this list.
  void remove(const Ptr& t) {
    engine::require(t != nullptr && hook(*t).list_ == this, "LinkedList.remove: element is not in this list!");
    unlink(t);
  }

  // Calls fn(element) from first to last. The next element is read before fn runs, so fn may
  // remove the element it was given.
  template <class Fn>
  void iterate(Fn&& fn) const {
    Ptr e = first_;
    while (e) {
      Ptr next = hook(*e)._next;
      fn(e);
      e = std::move(next);
    }
  }

  // The element at 1-based position i along the links; null past either end.
  Ptr getObject(int i) const {
    if (i < 1) return nullptr;
    Ptr e = first_;
    for (int k = 1; e && k < i; ++k) e = hook(*e)._next;
    return e;
  }

  // Unlinks every element.
  void clear() {
    while (first_) unlink(first_);
  }

private:
  static LinkedListHook<T>& hook(T& t) { return static_cast<LinkedListHook<T>&>(t); }

  void unlink(Ptr t) {
    LinkedListHook<T>& h = hook(*t);
    Ptr prev = h._prev.lock();
    Ptr next = std::move(h._next);
    if (prev) {
      hook(*prev)._next = next;
    } else {
      first_ = next;
    }
    if (next) {
      hook(*next)._prev = prev;
    } else {
      last_ = prev;
    }
    h._prev.reset();
    h._next.reset();
    h.list_ = nullptr;
    --length_;
  }

  Ptr first_;
  Ptr last_;
  int length_ = 0;
};

}  // namespace vnk
