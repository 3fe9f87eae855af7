#pragma once
// A queue kept in comparator order: an object is queued at most once.
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "cv/core/Assert.h"

namespace cv {

// T is a handle type with equality (a pointer, a weak handle wrapped by the caller, ...).
template <class T>
class PriorityQueue {
public:
  // Answers a negative number when a goes before b, 0 when equal, positive when after.
  using Comparator = std::function<int(const T& a, const T& b)>;

  // A queue with the comparator; none is the assertion "comparetor is nil!".
  explicit PriorityQueue(Comparator comparetor) : comparetor_(std::move(comparetor)) {
    require(static_cast<bool>(comparetor_), "comparetor is nil!");
  }

  // Queues the object after every queued object that does not go after it; an object already
  // queued is taken out first.
  void push(const T& object) {
    remove(object);
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const T& q) { return comparetor_(object, q) < 0; });
    queue_.insert(it, object);
  }
  // Removes and answers the front object; none on an empty queue.
  std::optional<T> poll() {
    if (queue_.empty()) return std::nullopt;
    T front = queue_.front();
    queue_.erase(queue_.begin());
    return front;
  }
  // The object at position i (1 is the front), or none.
  std::optional<T> get(std::size_t i) const {
    if (i < 1 || i > queue_.size()) return std::nullopt;
    return queue_[i - 1];
  }
  // Removes the first queued object equal to it and answers it; none when not queued.
  std::optional<T> remove(const T& object) {
    auto it = std::find(queue_.begin(), queue_.end(), object);
    if (it == queue_.end()) return std::nullopt;
    T found = *it;
    queue_.erase(it);
    return found;
  }
  // Empties the queue.
  void clear() { queue_.clear(); }
  // The queued objects, front first (iterate with positions from 1 as index + 1).
  const std::vector<T>& each() const { return queue_; }
  // The number of queued objects.
  std::size_t size() const { return queue_.size(); }

private:
  std::vector<T> queue_;
  Comparator comparetor_;
};

}  // namespace cv
