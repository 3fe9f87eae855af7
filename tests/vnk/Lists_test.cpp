/*
 * Pins down two list types with different ownership of their links. `VNKList` stores values by
 * position, counts from 1 and answers with no value when a position is out of range. `LinkedList`
 * chains shared objects through links inside the objects themselves, so an element can be in one
 * list at a time and misuse throws. For both, the tests fix the order of elements and what happens
 * when a callback changes the list during a walk.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vnk/list/LinkedList.h"
#include "vnk/list/VNKList.h"

namespace {

using vnk::LinkedList;
using vnk::VNKList;

using SP = std::shared_ptr<std::string>;
// Each call makes a new object, so two results with the same text are still different pointers.
SP s(const char* v) { return std::make_shared<std::string>(v); }

std::vector<int> items(const VNKList<int>& l) { return l.elements(); }

// A null pointer ends the constructor's input, so `b` is dropped although it is valid. Adding null
// later does nothing.
TEST(VNKList, ConstructorStopsAtFirstNone) {
  SP a = s("a"), b = s("b");
  VNKList<SP> l{a, nullptr, b};
  ASSERT_EQ(l.length(), 1);
  EXPECT_EQ(l.objectAtIndex(1), a);
  l.add(nullptr);
  EXPECT_EQ(l.length(), 1);
}

TEST(VNKList, EmptyListAnswersNone) {
  VNKList<int> l;
  EXPECT_EQ(l.pop(), std::nullopt);
  EXPECT_EQ(l.popFirst(), std::nullopt);
  EXPECT_EQ(l.getLast(), std::nullopt);
  EXPECT_EQ(l.objectAtIndex(0), std::nullopt);
  EXPECT_EQ(l.objectAtIndex(1), std::nullopt);
  EXPECT_EQ(l.length(), 0);
}

// Positions start at 1, which leaves 0 free to mean "not found" in `indexOf`. Removing a missing
// value or a position outside the list changes nothing.
TEST(VNKList, OneBasedAccessAndRemoval) {
  VNKList<int> l{5, 6, 7, 6};
  EXPECT_EQ(l.objectAtIndex(1), 5);
  EXPECT_EQ(l.objectAtIndex(4), 6);
  EXPECT_EQ(l.objectAtIndex(5), std::nullopt);
  EXPECT_EQ(l.indexOf(6), 2);
  EXPECT_EQ(l.indexOf(9), 0);
  l.remove(9);
  EXPECT_EQ(items(l), (std::vector<int>{5, 6, 7, 6}));
  l.remove(6);  // only the first of two equal values
  EXPECT_EQ(items(l), (std::vector<int>{5, 7, 6}));
  // Positions 0 and 4 both lie just outside the three elements left.
  l.removeObjectAtIndex(0);
  l.removeObjectAtIndex(4);
  EXPECT_EQ(l.length(), 3);
  l.removeObjectAtIndex(1);
  EXPECT_EQ(items(l), (std::vector<int>{7, 6}));
  EXPECT_EQ(l.popFirst(), 7);
  EXPECT_EQ(l.pop(), 6);
  EXPECT_EQ(l.length(), 0);
}

// Both strings read "x", so comparing text would find `a` at position 1 and remove the wrong one.
TEST(VNKList, PointersCompareByIdentity) {
  SP a = s("x"), b = s("x");
  VNKList<SP> l{a, b};
  EXPECT_EQ(l.indexOf(b), 2);
  l.remove(b);
  EXPECT_EQ(l.objectAtIndex(1), a);
}

// Merging pops from the end of the other list until it is empty, so 1, 2, 3 arrive as 3, 2, 1.
// Merging a list into itself must be a no-op, since popping and adding on the same list would
// never empty it.
TEST(VNKList, MergeTakesFromTheEndOfTheOther) {
  VNKList<int> into{0};
  VNKList<int> other{1, 2, 3};
  into.merge(other);
  EXPECT_EQ(items(into), (std::vector<int>{0, 3, 2, 1}));
  EXPECT_EQ(other.length(), 0);
  into.merge(nullptr);
  into.merge(into);
  EXPECT_EQ(items(into), (std::vector<int>{0, 3, 2, 1}));
}

// Removing 2 at position 2 moves 3 into that place, while the walk goes on to position 3, which
// now holds 4. So 3 stays in the list but is not visited.
TEST(VNKList, RemovingTheVisitedElementSkipsTheNext) {
  VNKList<int> l{1, 2, 3, 4};
  std::vector<int> seen;
  l.iterate([&](int pos, int v) {
    seen.push_back(v);
    if (v == 2) l.removeObjectAtIndex(pos);
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(items(l), (std::vector<int>{1, 3, 4}));

  // Clearing inside the walk ends it cleanly; answering false stops it.
  int calls = 0;
  l.iterate([&](int, int) {
    ++calls;
    l.clear();
  });
  EXPECT_EQ(calls, 1);
  VNKList<int> m{1, 2, 3};
  calls = 0;
  // The callback may return nothing, as above, or a bool. Here 1 gives true and 2 gives false, so
  // the walk ends after the second call.
  m.iterate([&](int, int v) {
    ++calls;
    return v < 2;
  });
  EXPECT_EQ(calls, 2);
}

TEST(VNKList, ShuffleAndLoadFromTable) {
  VNKList<int> l;
  // The swaps run from the last position down: 1 2 3 4 becomes 4 2 3 1, then 3 2 4 1, then 2 3 4
  // 1.
  l.loadFromTable({1, 2, 3, 4});
  // Always drawing 1 rotates: 4<->1, 3<->1, 2<->1.
  l.shuffle([](int lo, int) { return lo; });
  EXPECT_EQ(items(l), (std::vector<int>{2, 3, 4, 1}));
  // Drawing the position itself keeps the order.
  l.shuffle([](int, int hi) { return hi; });
  EXPECT_EQ(items(l), (std::vector<int>{2, 3, 4, 1}));
}

// The hook base holds the links to the neighbours, which is why the list can tell from the element
// whether it is already in use.
struct Banner : vnk::LinkedListHook<Banner> {
  explicit Banner(int v) : value(v) {}
  int value;
};
using BP = std::shared_ptr<Banner>;
BP banner(int v) { return std::make_shared<Banner>(v); }

std::vector<int> values(const LinkedList<Banner>& l) {
  std::vector<int> out;
  l.iterate([&](const BP& b) { out.push_back(b->value); });
  return out;
}

// Taking out the only element has to clear both ends of the list, whichever end it is taken from,
// and unlink the element so that it can be pushed again.
TEST(LinkedList, SingleElementFromBothEnds) {
  for (bool fromFront : {true, false}) {
    LinkedList<Banner> l;
    BP a = banner(1);
    l.push(a);
    EXPECT_EQ(fromFront ? l.popFirst() : l.pop(), a);
    EXPECT_EQ(l.length(), 0);
    EXPECT_EQ(l.first(), nullptr);
    EXPECT_EQ(l.last(), nullptr);
    EXPECT_FALSE(a->isLinked());
    EXPECT_EQ(l.pop(), nullptr);
    EXPECT_EQ(l.popFirst(), nullptr);
  }
}

TEST(LinkedList, QueueAndStackOrder) {
  LinkedList<Banner> l{banner(1), banner(2), banner(3)};
  EXPECT_EQ(values(l), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(l.getObject(2)->value, 2);
  EXPECT_EQ(l.getObject(4), nullptr);
  EXPECT_EQ(l.popFirst()->value, 1);
  EXPECT_EQ(l.pop()->value, 3);
  EXPECT_EQ(l.getLast()->value, 2);
  EXPECT_EQ(l.length(), 1);
}

// Removal has to join the neighbours in both directions, so the forward and the backward link are
// checked separately.
TEST(LinkedList, RemoveJoinsNeighboursAndRejectsNonMembers) {
  LinkedList<Banner> l;
  BP a = banner(1), b = banner(2), c = banner(3);
  for (const BP& e : {a, b, c}) l.push(e);
  l.remove(b);
  EXPECT_EQ(values(l), (std::vector<int>{1, 3}));
  EXPECT_EQ(a->linkNext(), c);
  EXPECT_EQ(c->linkPrev(), a);
  // The removed element must not keep its old links, or it would still lead into a list it has
  // left.
  EXPECT_EQ(b->linkNext(), nullptr);
  l.remove(a);
  l.remove(c);
  EXPECT_EQ(l.length(), 0);
  EXPECT_EQ(l.first(), nullptr);

  // Removing an element of no list or another list, or pushing a linked one, is refused and
  // leaves both lists intact.
  LinkedList<Banner> other{banner(9)};
  // `a` was removed above, so it may be pushed again; `b` stays outside any list for the first
  // refusal.
  l.push(a);
  EXPECT_THROW(l.remove(b), engine::AssertionError);
  EXPECT_THROW(l.remove(other.first()), engine::AssertionError);
  EXPECT_THROW(l.remove(nullptr), engine::AssertionError);
  EXPECT_THROW(other.push(a), engine::AssertionError);
  EXPECT_EQ(values(l), (std::vector<int>{1}));
  EXPECT_EQ(values(other), (std::vector<int>{9}));
}

TEST(LinkedList, ListKeepsElementsAliveAndReleasesThem) {
  std::weak_ptr<Banner> watch;
  {
    LinkedList<Banner> l;
    BP e = banner(1);
    watch = e;
    l.push(e);
    // Dropping the local pointer leaves the list as the only owner, so the element is alive now
    // only because of the list.
    e.reset();
    EXPECT_FALSE(watch.expired());
    // Removal during iteration of the element given is safe.
    l.iterate([&](const BP& b) { l.remove(b); });
    // Checked while the list still exists, so the release is due to the removal and not to the
    // list's destructor.
    EXPECT_TRUE(watch.expired());
  }
}

}  // namespace
