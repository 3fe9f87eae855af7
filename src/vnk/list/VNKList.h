#pragma once
// An ordered list of values counted from 1, as the whole game uses it.
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vnk {

namespace detail {

// Whether a value is "none": a null pointer or handle. Other values are never none.
template <class T>
bool isNone(const T& v) {
  if constexpr (requires { v == nullptr; }) {
    return v == nullptr;
  } else {
    return false;
  }
}

}  // namespace detail

// Elements sit in one contiguous array: appending, pop, getLast and objectAtIndex are constant
// time; remove, indexOf and popFirst walk or shift the array. A null pointer or handle is "none"
// and never enters the list. Lookups answer std::nullopt for none.
template <class T>
class VNKList {
public:
  // An empty list.
  VNKList() = default;
  // A list of the given values in order, stopping at the first none.
  VNKList(std::initializer_list<T> values) {
    for (const T& v : values) {
      if (detail::isNone(v)) break;
      l_.push_back(v);
    }
  }

  // Appends o at the end; none changes nothing.
  void add(T o) {
    if (!detail::isNone(o)) l_.push_back(std::move(o));
  }
  // Same as add.
  void push(T o) { add(std::move(o)); }

  // Removes and answers the last element; none when empty.
  std::optional<T> pop() {
    if (l_.empty()) return std::nullopt;
    T v = std::move(l_.back());
    l_.pop_back();
    return v;
  }
  // Removes and answers the first element, the others moving down; none when empty.
  std::optional<T> popFirst() {
    if (l_.empty()) return std::nullopt;
    T v = std::move(l_.front());
    l_.erase(l_.begin());
    return v;
  }
  // The last element; none when empty.
  std::optional<T> getLast() const {
    if (l_.empty()) return std::nullopt;
    return l_.back();
  }
  // The element at 1-based position i; none when there is none.
  std::optional<T> objectAtIndex(int i) const {
    if (i < 1 || static_cast<std::size_t>(i) > l_.size()) return std::nullopt;
    return l_[static_cast<std::size_t>(i - 1)];
  }
  // The number of elements.
  int length() const { return static_cast<int>(l_.size()); }
  // The position of the first element equal to o; 0 when there is none.
  int indexOf(const T& o) const {
    for (std::size_t i = 0; i < l_.size(); ++i) {
      if (l_[i] == o) return static_cast<int>(i + 1);
    }
    return 0;
  }
  // Removes the first element equal to o; the list is unchanged when there is none.
  void remove(const T& o) { removeObjectAtIndex(indexOf(o)); }
  // Removes the element at 1-based position i; a position outside 1..length changes nothing.
  void removeObjectAtIndex(int i) {
    if (i < 1 || static_cast<std::size_t>(i) > l_.size()) return;
    l_.erase(l_.begin() + (i - 1));
  }
  // Removes every element.
  void clear() { l_.clear(); }

  // Calls fn(position, element) from position 1 on, re-reading the length at every step, so
  // removing the element just visited makes the walk skip the one that followed it. fn gets a
  // copy, so it may change the list freely. A fn answering bool stops the walk with false.
  template <class Fn>
  void iterate(Fn&& fn) const {
    for (std::size_t i = 0; i < l_.size(); ++i) {
      T v = l_[i];
      if constexpr (std::is_same_v<std::invoke_result_t<Fn&, int, T&>, bool>) {
        if (!fn(static_cast<int>(i + 1), v)) return;
      } else {
        fn(static_cast<int>(i + 1), v);
      }
    }
  }

  // Appends the elements of t in order (stopping at the first none).
  void loadFromTable(const std::vector<T>& t) {
    for (const T& v : t) {
      if (detail::isNone(v)) break;
      l_.push_back(v);
    }
  }
  // Shuffles in place: each position from the last down to the second swaps with a position
  // drawn by uniformInt(1, position).
  template <class UniformInt>
  void shuffle(UniformInt&& uniformInt) {
    for (std::size_t i = l_.size(); i >= 2; --i) {
      const auto j = static_cast<std::size_t>(uniformInt(1, static_cast<int>(i)));
      std::swap(l_[i - 1], l_[j - 1]);
    }
  }
  // Moves every element of other here, taken from its end, so they arrive in reverse order and
  // other ends empty. Merging a list into itself changes nothing.
  void merge(VNKList& other) {
    if (&other == this) return;
    while (!other.l_.empty()) {
      l_.push_back(std::move(other.l_.back()));
      other.l_.pop_back();
    }
  }
  // The same for an optional list; none changes nothing.
  void merge(VNKList* other) {
    if (other != nullptr) merge(*other);
  }

  // The elements in order (read only).
  const std::vector<T>& elements() const { return l_; }

private:
  std::vector<T> l_;
};

}  // namespace vnk
