/*
 * Exercises registration, dispatch order, event recycling and lifetime rules of the event
 * dispatcher. Listeners leave a trace in a shared call log or in locals captured by reference, and
 * the tests compare that trace after a dispatch. The fixture empties the log before each test and
 * owns one event cache; dispatchers given that cache draw their by-name events from it, while a
 * few are built without one. Several tests remove listeners or delete the dispatcher from within a
 * running dispatch, so the order of steps inside those lambdas matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cv/core/Assert.h"
#include "cv/event/EventDispatcher.h"

using cv::Event;
using cv::EventCache;
using cv::EventDispatcher;

namespace {

// Global because a plain function has no receiver to write to. SetUp empties it, so no test sees
// calls left by an earlier one.
std::vector<std::string> g_calls;
void freeListener(Event&) { g_calls.push_back("free"); }

struct Receiver {
  explicit Receiver(std::string n) : name(std::move(n)) {}
  std::string name;
  std::vector<void*> seenSources;
  void onEvent(Event&) { g_calls.push_back(name); }
};

class EventDispatcherTest : public ::testing::Test {
protected:
  void SetUp() override { g_calls.clear(); }
  EventCache cache;
};

TEST_F(EventDispatcherTest, SameCallbackAndSourceIsAddedOnceAndSourcesTellListenersApart) {
  EventDispatcher d(&cache);
  Receiver a("a"), b("b");
  EXPECT_TRUE(d.addEventListener("x", &Receiver::onEvent, &a));
  // A listener is identified by callback and source together: repeating the method with &a is
  // refused, while the same method with &b counts as a new listener.
  EXPECT_FALSE(d.addEventListener("x", &Receiver::onEvent, &a));
  EXPECT_TRUE(d.addEventListener("x", &Receiver::onEvent, &b));
  EXPECT_TRUE(d.addEventListener("x", freeListener));
  EXPECT_FALSE(d.addEventListener("x", freeListener));
  d.dispatchEvent("x");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "free"}));

  EXPECT_TRUE(d.hasEventListener("x"));
  EXPECT_TRUE(d.hasEventListener("x", &Receiver::onEvent, &a));
  // The free function was registered without a source, so looking it up with &a misses; the
  // removal with &a below fails for the same reason.
  EXPECT_FALSE(d.hasEventListener("x", freeListener, &a));
  EXPECT_FALSE(d.hasEventListener("y"));
  EXPECT_FALSE(d.removeEventListener("x", freeListener, &a));
  EXPECT_TRUE(d.removeEventListener("x", &Receiver::onEvent, &b));
  EXPECT_FALSE(d.removeEventListener("x", &Receiver::onEvent, &b));
  // Three registrations were accepted (a, b, free) and b was removed once, which leaves two.
  EXPECT_EQ(d.eventlisteners().size(), 2u);
  EXPECT_THROW(d.addEventListener("", freeListener), cv::AssertionError);
  // A callback with nothing to call raises an assertion error, unlike a duplicate, which just
  // returns false.
  EXPECT_THROW(d.addEventListener("x", cv::EventCallback{}), cv::AssertionError);
}

TEST_F(EventDispatcherTest, PriorityOrderThenInsertionOrderAndStopEndsTheWalk) {
  EventDispatcher d(&cache);
  std::vector<std::string> order;
  d.addEventListener("x", [&](Event&) { order.push_back("1000a"); });
  // Lower numbers run earlier: 500 goes ahead of the listeners registered without a priority
  // although it was added second. Those share one default and keep the order in which they were
  // added.
  d.addEventListener(
      "x", [&](Event&) { order.push_back("500"); }, {}, 500);
  d.addEventListener("x", [&](Event& e) {
    order.push_back("1000b");
    // Stops only when the event carries data, so the same listeners serve both walks: the dispatch
    // without data reaches all four, the one carrying 1 ends here and never reaches "1000c".
    if (e.data.has_value()) e.stop();
  });
  d.addEventListener("x", [&](Event&) { order.push_back("1000c"); });
  d.addEventListener(
      "y", [&](Event&) { order.push_back("other type"); }, {}, 0);
  d.dispatchEvent("x");
  EXPECT_EQ(order, (std::vector<std::string>{"500", "1000a", "1000b", "1000c"}));

  order.clear();
  Event ev("x");
  d.dispatchEvent(ev, 1);
  EXPECT_TRUE(ev.stoped);
  EXPECT_EQ(order, (std::vector<std::string>{"500", "1000a", "1000b"}));
  // The next dispatch of the same event starts unstopped and keeps its data when none is given.
  order.clear();
  // Without this reset the 1 from the previous dispatch would still be in the event, the third
  // listener would stop again and only three entries would be recorded.
  ev.data.reset();
  d.dispatchEvent(ev);
  EXPECT_FALSE(ev.stoped);
  EXPECT_EQ(order.size(), 4u);
}

TEST_F(EventDispatcherTest, SourceIsPassedToSourceTakingCallbacksAndTargetIsTheDispatcher) {
  EventDispatcher d(&cache);
  Receiver r("r");
  void* seen = nullptr;
  EventDispatcher* target = nullptr;
  // The unary plus turns the captureless lambda into a plain function pointer. Its source arrives
  // as void*, so the cast must name the very type that was registered, here Receiver.
  d.addEventListener(
      "x", +[](void* src, Event&) { static_cast<Receiver*>(src)->seenSources.push_back(src); }, &r);
  // Has the same priority as the listener above and was added later, so it runs second and back()
  // is the pointer that was just recorded.
  d.addEventListener("x", [&](Event& e) {
    target = e.target;
    seen = r.seenSources.empty() ? nullptr : r.seenSources.back();
  });
  d.dispatchEvent("x");
  EXPECT_EQ(seen, &r);
  EXPECT_EQ(target, &d);

  EventDispatcher other;
  // From here on events name the other dispatcher as their target, although d still holds the
  // listeners and runs them.
  d.setEventTarget(&other);
  d.dispatchEvent("x");
  EXPECT_EQ(target, &other);

  // No listener: the event still gets its target and data.
  Event lonely("nobody");
  EventDispatcher plain;
  plain.dispatchEvent(lonely, std::string("payload"));
  EXPECT_EQ(lonely.target, &plain);
  EXPECT_EQ(std::any_cast<std::string>(lonely.data), "payload");
}

TEST_F(EventDispatcherTest, ByNameDispatchRecyclesOneEventAndResetsItsData) {
  EventDispatcher d(&cache);
  std::vector<const Event*> events;
  std::vector<bool> hadData;
  // Both facts are sampled inside the call, because the recycled event is changed by the next
  // dispatch. The stored addresses serve for comparison only.
  d.addEventListener("tick", [&](Event& e) {
    events.push_back(&e);
    hadData.push_back(e.data.has_value());
  });
  d.dispatchEvent("tick", 42);
  d.dispatchEvent("tick");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], events[1]);
  // The 42 must not leak into the second dispatch. A recycled event loses its data, whereas an
  // event owned by the caller keeps it.
  EXPECT_EQ(hadData, (std::vector<bool>{true, false}));
  EXPECT_EQ(cache.peek("tick"), events[0]);
}

TEST_F(EventDispatcherTest, NestedSameNameDispatchGetsItsOwnEventAndLeavesTheOuterUntouched) {
  EventDispatcher outer(&cache), inner(&cache);
  const Event* innerEvent = nullptr;
  bool innerStopped = false;
  inner.addEventListener("x", [&](Event& e) {
    innerEvent = &e;
    e.stop();
    innerStopped = true;
  });
  const Event* outerEvent = nullptr;
  bool outerStoppedAfter = true;
  EventDispatcher* outerTargetAfter = nullptr;
  int outerDataAfter = 0;
  outer.addEventListener("x", [&](Event& e) {
    outerEvent = &e;
    // Runs while the outer event is still in use, and both dispatchers share one cache. If the
    // cache handed out that same event, the inner stop, target and data 2 would overwrite what the
    // next three lines read.
    inner.dispatchEvent("x", 2);
    outerStoppedAfter = e.stoped;
    outerTargetAfter = e.target;
    outerDataAfter = std::any_cast<int>(e.data);
  });
  int secondCalled = 0;
  // Called only if the inner stop did not end the outer walk as well.
  outer.addEventListener("x", [&](Event&) { ++secondCalled; });
  outer.dispatchEvent("x", 1);
  EXPECT_TRUE(innerStopped);
  EXPECT_NE(innerEvent, outerEvent);
  EXPECT_FALSE(outerStoppedAfter);
  EXPECT_EQ(outerTargetAfter, &outer);
  EXPECT_EQ(outerDataAfter, 1);
  EXPECT_EQ(secondCalled, 1);
  // After both dispatches have finished, the cache holds the outer event, not the one made for the
  // nested call.
  EXPECT_EQ(cache.peek("x"), outerEvent);
}

TEST_F(EventDispatcherTest, DispatchSurvivesSelfRemovalAndDestroyedDispatcher) {
  EventDispatcher d(&cache);
  std::vector<std::string> order;
  // Declared before it is assigned so that the lambda can capture it by reference and later pass
  // the same callback to the removal.
  cv::EventCallback self;
  self = cv::EventCallback([&](Event&) {
    order.push_back("self");
    d.removeEventListener("x", self);
  });
  d.addEventListener("x", [&](Event&) { order.push_back("first"); });
  d.addEventListener("x", self);
  d.addEventListener("x", [&](Event&) { order.push_back("after"); });
  d.dispatchEvent("x");
  // Removing a listener in the middle of the walk neither skips the one behind it nor ends the
  // walk; the removal shows in the next dispatch.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "self", "after"}));
  order.clear();
  d.dispatchEvent("x");
  EXPECT_EQ(order, (std::vector<std::string>{"first", "after"}));

  auto* doomed = new EventDispatcher(&cache);
  int later = 0;
  // Destroys the dispatcher inside its own walk. The dispatch may not touch its members after this
  // call returns, and the remaining listener is dropped, so the counter stays 0.
  doomed->addEventListener("x", [&](Event&) { delete doomed; });
  doomed->addEventListener("x", [&](Event&) { ++later; });
  doomed->dispatchEvent("x");
  EXPECT_EQ(later, 0);

  // The caller's own event no longer names the freed listener record.
  auto* gone = new EventDispatcher(&cache);
  gone->addEventListener("x", [&](Event&) { delete gone; });
  Event own("x");
  gone->dispatchEvent(own);
  EXPECT_EQ(own.listener(), nullptr);
}

// A listener class that is not the first base of the object registered as source.
struct Second {
  int hits = 0;
  void onEvent(Event&) { ++hits; }
};
// Second is not the first base, so its part can lie at another address than the whole object.
// Handing the unadjusted address to onEvent would count the hit in the wrong memory.
struct Combined : EventDispatcher, Second {};

TEST_F(EventDispatcherTest, MethodOfANonFirstBaseReachesItsPart) {
  Combined c;
  EXPECT_TRUE(c.addEventListener("x", &Second::onEvent, &c));
  c.dispatchEvent("x");
  EXPECT_EQ(c.hits, 1);
  // Lookup and removal take the same pointer as the registration, so they have to convert it in
  // the same way to find the record.
  EXPECT_TRUE(c.hasEventListener("x", &Second::onEvent, &c));
  EXPECT_TRUE(c.removeEventListener("x", &Second::onEvent, &c));
  EXPECT_FALSE(c.hasEventListener("x"));
}

TEST_F(EventDispatcherTest, DeadOwnedSourcesAreSkipped) {
  EventDispatcher d;
  auto r = std::make_shared<Receiver>("owned");
  d.addEventListener("x", &Receiver::onEvent, cv::EventSource(r));
  d.dispatchEvent("x");
  // Drops the last owner: the registered source does not keep the receiver alive, so the second
  // dispatch must pass over it instead of calling into freed memory.
  r.reset();
  d.dispatchEvent("x");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"owned"}));
  // A listener whose source has died no longer counts as registered either.
  EXPECT_FALSE(d.hasEventListener("x"));
}

}  // namespace
