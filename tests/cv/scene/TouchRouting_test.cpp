/*
 * Feeds touches, keys and mouse input to the current scene and checks who receives them and in
 * which order. A touch goes to the picked prop and its parents, then to the layer, then to further
 * layers and at last to the scene's handler, and a listener's stop can keep it from the later
 * ones. What display objects receive lands in `rec.received`, and what the handler receives lands
 * in `calls`, so the two are compared separately. Touches are sent at window points while props
 * are placed in world units, so tests add the screen centre to convert.
 */
#include <array>

#include "SceneFixture.h"
#include "cv/display/Group.h"
#include "cv/display/Layer.h"
#include "cv/manager/TouchEvent.h"
#include "cv/manager/TouchProcessor.h"
#include "engine/input/ScriptedInput.h"

using cv::DisplayObject;
using cv::Event;
using cv::Group;
using cv::Layer;
using engine::TouchPhase;
using scenetest::SceneFixture;
using Calls = std::vector<std::string>;

namespace {

// Window point of the world origin on the 1024x768 test screen.
constexpr double kCx = 512, kCy = 384;

// Records which objects a touch reached, as "<name>" per touch-down and "<name>.<type>" otherwise.
struct Recorder {
  Calls received;
  // Groups are owned by whoever built them (a layer holds only the props that draw).
  std::vector<std::shared_ptr<DisplayObject>> owned;
  // Keeps the object alive and listens for the four touch types. With `stops` set the object stops
  // the event, but after recording it, so a stopping object still shows up in the list.
  void attach(DisplayObject& o, const std::string& name, bool stops = false) {
    owned.push_back(o.self());
    for (const char* type : {Event::TOUCH_DOWN, Event::TOUCH_UP, Event::TOUCH_MOVE, Event::TOUCH_CANCEL}) {
      // A touch-down on "a" is recorded as "a" and a move as "a.touchMove". The comparison goes
      // through std::string so that it looks at the text.
      const std::string label = type == std::string(Event::TOUCH_DOWN) ? name : name + "." + type;
      // The listener captures this recorder's address, so the recorder must stay where it is for
      // as long as the objects can receive touches.
      o.addEventListener(type, [this, label, stops](Event& e) {
        received.push_back(label);
        if (stops) e.stop();
      });
    }
  }
};

// A touchable square of side 100 centred at (x, y) in world units.
std::shared_ptr<DisplayObject> square(cv::Framework& fw, double x, double y) {
  auto o = DisplayObject::create(fw);
  // Bounds are local to the object. With the location (100, 0) the square covers x from 50 to 150
  // and y from -50 to 50.
  o->setBounds({-50, -50, 50, 50});
  o->setLoc(x, y);
  return o;
}

// Opens scene "A" with one touch-enabled layer recorded as "layer". The log is cleared at the end
// of the constructor, so tests do not see the calls of that opening.
class TouchRoutingTest : public SceneFixture {
protected:
  TouchRoutingTest() {
    scene = manager.openScene("A");
    layer = touchLayer();
    rec.attach(*layer, "layer");
    calls.clear();
  }
  std::shared_ptr<Layer> touchLayer() {
    auto l = Layer::create(fw);
    l->setScene(scene);
    l->setTouchEnabled(true);
    return l;
  }
  // A tap (down and up) at the world point.
  void tapAt(double wx, double wy, int idx = 1) {
    // World (300, 200) becomes window (812, 584). Both y axes grow the same way, so nothing is
    // flipped.
    touch(TouchPhase::Down, idx, kCx + wx, kCy + wy);
    touch(TouchPhase::Up, idx, kCx + wx, kCy + wy);
  }
  // Only the touch-downs that reached the objects and the handler.
  Calls downs() const {
    Calls out;
    // A dot marks the other touch types, so a name given to attach() must not contain one or its
    // touch-downs would be lost here.
    for (const auto& r : rec.received)
      if (r.find('.') == std::string::npos) out.push_back(r);
    return out;
  }

  std::shared_ptr<cv::Scene> scene;
  std::shared_ptr<Layer> layer;
  Recorder rec;
};

struct ChainCase {
  // Also used as the test's name, so it has to be made of letters, digits and underscores, and be
  // unique in the suite.
  const char* label;
  // Builds the objects on the layer and answers the world point to touch.
  std::function<engine::Vec2(cv::Framework&, const std::shared_ptr<Layer>&, Recorder&)> build;
  Calls reached;       // the objects the touch-down reached, in order, "layer" included
  bool handlerGetsIt;  // without sensitive touch
};

// Lets GoogleTest print the label in place of the raw bytes of the struct.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.label; }

class TouchChainTest : public TouchRoutingTest, public ::testing::WithParamInterface<ChainCase> {};

// Sends a single touch-down at the point the case answers, then compares the objects it reached
// and whether the handler got it.
TEST_P(TouchChainTest, DeliversAlongThePickedPropsChainThenToTheLayerThenTheHandler) {
  const ChainCase& c = GetParam();
  // The objects are built here and not in the case table, because the table is filled in before
  // any fixture, and so any framework, exists.
  const engine::Vec2 at = c.build(fw, layer, rec);
  touch(TouchPhase::Down, 1, kCx + at.x, kCy + at.y);
  EXPECT_EQ(downs(), c.reached);
  EXPECT_EQ(calls, c.handlerGetsIt ? Calls{"A.onTouchDown"} : Calls{});
}

INSTANTIATE_TEST_SUITE_P(
    Chains, TouchChainTest,
    ::testing::Values(ChainCase{"PropOnALayer",
                                [](cv::Framework& fw, const std::shared_ptr<Layer>& layer, Recorder& rec) {
                                  // The local pointer ends with this function, and attach() keeps
                                  // the object for the rest of the test.
                                  auto p = square(fw, 100, 0);
                                  p->setLayer(layer);
                                  rec.attach(*p, "prop");
                                  return engine::Vec2{100, 0};
                                },
                                {"prop", "layer"},
                                true},
                      ChainCase{"ButtonThatStops",
                                [](cv::Framework& fw, const std::shared_ptr<Layer>& layer, Recorder& rec) {
                                  // The image is the picked object and does not stop the touch, so
                                  // its parent hears it next. The button's stop then keeps it from
                                  // the layer and the handler.
                                  auto button = Group::create(fw);
                                  auto image = square(fw, 0, 0);
                                  button->addChild(image);
                                  button->setLayer(layer);
                                  rec.attach(*image, "image");
                                  rec.attach(*button, "button", true);
                                  return engine::Vec2{0, 0};
                                },
                                {"image", "button"},
                                false},
                      ChainCase{"ButtonInsideAScrollerThatDoesNotStop",
                                [](cv::Framework& fw, const std::shared_ptr<Layer>& layer, Recorder& rec) {
                                  // Three nested groups around one square: the touch climbs from
                                  // the innermost object outwards.
                                  auto view = Group::create(fw), scroller = Group::create(fw),
                                       button = Group::create(fw);
                                  auto image = square(fw, 0, 0);
                                  button->addChild(image);
                                  scroller->addChild(button);
                                  view->addChild(scroller);
                                  view->setLayer(layer);
                                  rec.attach(*image, "image");
                                  rec.attach(*button, "button", true);
                                  rec.attach(*scroller, "scroller");
                                  rec.attach(*view, "view");
                                  return engine::Vec2{0, 0};
                                },
                                {"image", "button", "scroller", "view", "layer"},
                                true},
                      ChainCase{"ObjectWithTouchOffEndsTheChain",
                                [](cv::Framework& fw, const std::shared_ptr<Layer>& layer, Recorder& rec) {
                                  auto outer = Group::create(fw), component = Group::create(fw);
                                  auto image = square(fw, 0, 0);
                                  component->addChild(image);
                                  outer->addChild(component);
                                  outer->setLayer(layer);
                                  // The picked image still gets the touch, but the climb ends at
                                  // the component, so neither it nor `outer` is recorded. Their
                                  // stops never run, and the layer and the handler get the touch
                                  // as usual.
                                  component->setTouchEnabled(false);
                                  rec.attach(*image, "image");
                                  rec.attach(*component, "component", true);
                                  rec.attach(*outer, "outer", true);
                                  return engine::Vec2{0, 0};
                                },
                                {"image", "layer"},
                                true},
                      ChainCase{"EmptySpace",
                                [](cv::Framework& fw, const std::shared_ptr<Layer>& layer, Recorder& rec) {
                                  auto p = square(fw, 0, 0);
                                  p->setLayer(layer);
                                  rec.attach(*p, "prop", true);
                                  // Well outside the square, which reaches 50 units from the
                                  // origin. No prop is picked and the layer gets the touch by
                                  // itself.
                                  return engine::Vec2{300, 200};
                                },
                                {"layer"},
                                true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TouchRoutingTest, TheLayerAttachedFirstGetsTheTouchFirstAndItsStopHidesIt) {
  auto second = touchLayer();  // attached after `layer`, and drawn above it
  rec.attach(*second, "second");
  auto below = square(fw, 0, 0);
  // Both squares lie at the origin, one on each layer, so a touch there could pick either of them.
  below->setLayer(layer);
  rec.attach(*below, "firstProp", true);
  auto above = square(fw, 0, 0);
  above->setLayer(second);
  rec.attach(*above, "secondProp");

  tapAt(300, 200);  // empty space: both layers, in order, then the handler
  EXPECT_EQ(downs(), (Calls{"layer", "second"}));
  EXPECT_EQ(calls, (Calls{"A.onTouchDown", "A.onTouchUp"}));

  rec.received.clear();
  calls.clear();
  // The first layer's prop stops the touch. Neither its own layer, nor the second layer with its
  // prop on top, nor the handler gets it.
  touch(TouchPhase::Down, 1, kCx, kCy);
  EXPECT_EQ(downs(), (Calls{"firstProp"}));
  EXPECT_TRUE(calls.empty());

  // With sensitive touch the handler sees the stopped touch; the second layer still does not.
  scene->enableSensitiveTouch(true);
  rec.received.clear();
  // A new index, because touch 1 has not been released yet.
  touch(TouchPhase::Down, 2, kCx, kCy);
  EXPECT_EQ(downs(), (Calls{"firstProp"}));
  EXPECT_EQ(calls, (Calls{"A.onTouchDown"}));
}

// A display object that counts the layer's releases of its registered buttons.
class CountingButton : public DisplayObject {
public:
  using DisplayObject::DisplayObject;
  // Counts the call in place of the base class's own handling, so a test can tell how often the
  // layer released its buttons.
  void cancelPress() override { ++cancels; }
  int cancels = 0;
};

TEST_F(TouchRoutingTest, TheLastTouchToEndReleasesTheLayersButtonsOnce) {
  // Made directly, as create() elsewhere in these tests gives a plain DisplayObject. That is why
  // init() is called by hand.
  auto button = std::make_shared<CountingButton>(fw);
  button->init();
  layer->addButton(button);
  touch(TouchPhase::Down, 1, 100, 100);
  touch(TouchPhase::Down, 2, 200, 100);
  EXPECT_EQ(layer->touchCount(), 2);
  // One of two touches ends: the count falls from 2 to 1, and the buttons stay pressed until it
  // reaches 0.
  touch(TouchPhase::Up, 1, 100, 100);
  EXPECT_EQ(layer->touchCount(), 1);
  EXPECT_EQ(button->cancels, 0);
  touch(TouchPhase::Up, 2, 200, 100);
  EXPECT_EQ(layer->touchCount(), 0);
  EXPECT_EQ(button->cancels, 1);

  // A cancel ends a touch like a release.
  touch(TouchPhase::Down, 3, 100, 100);
  touch(TouchPhase::Cancel, 3, 100, 100);
  EXPECT_EQ(button->cancels, 2);
  // A tap is a whole touch, down and up, so it brings the third release.
  tapAt(0, 0);
  EXPECT_EQ(button->cancels, 3);
  // The layer hands out its processor as a base type, hence the cast. An ended touch must leave no
  // point behind.
  EXPECT_TRUE(std::static_pointer_cast<cv::TouchProcessor>(layer->getTouchProcessor())->getTouchPoints().empty());

  // A disabled processor counts nothing and stops nothing.
  layer->setTouchEnabled(false);
  touch(TouchPhase::Down, 4, 100, 100);
  EXPECT_EQ(layer->touchCount(), 0);
  // The layer no longer takes part, but the scene's handler still gets the touch-down.
  EXPECT_EQ(calls.back(), "A.onTouchDown");
}

TEST_F(TouchRoutingTest, ALayerForgetsTheTouchesOfAnotherScenesTakeOver) {
  auto button = std::make_shared<CountingButton>(fw);
  button->init();
  layer->addButton(button);
  // A touch-down opens a dialog: this layer never sees that touch end.
  auto opener = square(fw, 0, 0);
  opener->setLayer(layer);
  // The dialog opens in the middle of delivering the touch-down, while this layer is still
  // handling that touch.
  opener->addEventListener(Event::TOUCH_DOWN, [this](Event&) { manager.openScene("scripts/dialog"); });
  touch(TouchPhase::Down, 1, kCx, kCy);
  // The takeover itself clears the layer's count and releases its buttons, without waiting for an
  // end that will not arrive.
  EXPECT_EQ(layer->touchCount(), 0);
  EXPECT_EQ(button->cancels, 1);
  // Goes to the dialog's scene. It must neither leave a point on this layer nor release its
  // buttons a second time.
  touch(TouchPhase::Up, 1, kCx, kCy);
  EXPECT_TRUE(std::static_pointer_cast<cv::TouchProcessor>(layer->getTouchProcessor())->getTouchPoints().empty());

  // Back on this scene, its next touch is counted from 0 and its release reaches the buttons.
  manager.closeScene();
  // Taken away first, so that no later touch can open the dialog again.
  opener->dispose();
  touch(TouchPhase::Down, 2, 100, 100);
  EXPECT_EQ(layer->touchCount(), 1);
  touch(TouchPhase::Up, 2, 100, 100);
  EXPECT_EQ(layer->touchCount(), 0);
  // One release from the takeover and one from this touch.
  EXPECT_EQ(button->cancels, 2);
}

TEST_F(TouchRoutingTest, DownOnOnePropUpOverAnotherReachesBothChainsOnceEach) {
  auto group = Group::create(fw);
  // The squares cover x from -150 to -50 and from 50 to 150, so they do not overlap and each point
  // below picks one of them.
  auto a = square(fw, -100, 0), b = square(fw, 100, 0);
  group->addChildren({a, b});
  group->setLayer(layer);
  rec.attach(*a, "a");
  rec.attach(*b, "b");
  rec.attach(*group, "group");
  touch(TouchPhase::Down, 1, kCx - 100, kCy);
  touch(TouchPhase::Move, 1, kCx + 100, kCy);
  touch(TouchPhase::Up, 1, kCx + 100, kCy);
  // The touch stays tied to `a`, where it went down, and also reaches `b`, which is now under it.
  // Their common parent is told once, along the first chain, and the layer comes last.
  EXPECT_EQ(rec.received, (Calls{"a", "group", "layer",                                               //
                                 "a.touchMove", "group.touchMove", "b.touchMove", "layer.touchMove",  //
                                 "a.touchUp", "group.touchUp", "b.touchUp", "layer.touchUp"}));
}

TEST_F(TouchRoutingTest, TouchEventsCarryWorldPointsMovesAndTheDownsPointList) {
  // Holds copies, so each event can be examined after its delivery is over.
  std::vector<cv::TouchEvent> seen;
  for (const char* type : {Event::TOUCH_DOWN, Event::TOUCH_MOVE})
    layer->addEventListener(type, [&](Event& e) { seen.push_back(static_cast<cv::TouchEvent&>(e)); });
  touch(TouchPhase::Down, 1, kCx + 10, kCy + 20);
  touch(TouchPhase::Down, 2, kCx, kCy);
  // Touch 1 went down at world (10, 20) and is now at (15, 10), which makes the move 5 and -10.
  touch(TouchPhase::Move, 1, kCx + 15, kCy + 10);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].x, 10);
  EXPECT_EQ(seen[0].y, 20);
  EXPECT_EQ(seen[0].moveX, 0);
  // The second touch-down lists both touches that are down, not just its own.
  EXPECT_EQ(seen[1].points.size(), 2u);
  EXPECT_EQ(seen[2].moveX, 5);
  EXPECT_EQ(seen[2].moveY, -10);
  EXPECT_EQ(seen[2].screenX, kCx + 15);
  EXPECT_EQ(calls, (Calls{"A.onTouchDown", "A.onTouchDown", "A.onTouchMove"}));

  // A move of an index that never went down is dropped before it reaches the scene.
  touch(TouchPhase::Move, 9, 1, 1);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(calls.size(), 3u);

  // The handler gets window points; a release still carries the touch's last move.
  std::vector<std::array<double, 4>> atHandler;
  handlerOf(scene).onTouch = [&](Event& e) { atHandler.push_back({e.x, e.y, e.moveX, e.moveY}); };
  // Released where the last move ended, so a fresh difference would be 0. The handler still sees 5
  // and -10, at window point (527, 394) and not at world point (15, 10).
  touch(TouchPhase::Up, 1, kCx + 15, kCy + 10);
  ASSERT_EQ(atHandler.size(), 1u);
  EXPECT_EQ(atHandler[0], (std::array<double, 4>{kCx + 15, kCy + 10, 5, -10}));
}

TEST_F(TouchRoutingTest, ACustomLayerPicksOnlyInsideItsViewport) {
  auto window = Layer::create(fw);
  window->setSize(200, 200, true);  // pixels (0, 0) to (200, 200)
  window->setScene(scene);
  window->setTouchEnabled(true);
  auto big = DisplayObject::create(fw);
  // Far larger than the window, so the viewport alone decides whether this prop can be picked.
  big->setBounds({-5000, -5000, 5000, 5000});
  big->setLayer(window);
  rec.attach(*big, "big");
  touch(TouchPhase::Down, 1, 600, 600);
  EXPECT_EQ(downs(), (Calls{"layer"}));
  touch(TouchPhase::Down, 2, 100, 100);
  // The list still holds the first touch's "layer". The second touch adds "layer" again and then
  // "big", since the window was attached later.
  EXPECT_EQ(downs(), (Calls{"layer", "layer", "big"}));
}

TEST_F(TouchRoutingTest, ADialogButtonClosesItsOwnSceneFromItsTouch) {
  auto dialog = manager.openScene("scripts/dialog");
  // Weak pointers, to see afterwards whether the scene and its handler were really freed.
  std::weak_ptr<cv::SceneHandler> dialogHandler = dialog->getSceneHandler();
  std::weak_ptr<cv::Scene> weakDialog = dialog;
  auto dialogLayer = Layer::create(fw);
  dialogLayer->setScene(dialog);
  dialogLayer->setTouchEnabled(true);
  auto button = square(fw, 0, 0);
  button->setLayer(dialogLayer);
  button->addEventListener(Event::TOUCH_DOWN, [this](Event&) { manager.closeScene(); });
  // The test drops its own references, so what remains belongs to the scene and the manager. With
  // one of them kept, the expiry checks could fail for the test's sake alone.
  dialog.reset();
  dialogLayer.reset();
  button.reset();
  calls.clear();
  touch(TouchPhase::Down, 1, kCx, kCy);
  // The touch that closed the dialog reaches neither the dialog's handler nor the scene
  // underneath: there is no onTouchDown entry.
  EXPECT_EQ(calls, (Calls{"scripts/dialog.onStop", "scripts/dialog.onDestroy", "A.onResume"}));
  EXPECT_TRUE(weakDialog.expired());
  EXPECT_TRUE(dialogHandler.expired());
  EXPECT_EQ(manager.getCurrentScene(), scene);
  calls.clear();
  // The release goes to A, which is now current, although A never saw the touch go down.
  touch(TouchPhase::Up, 1, kCx, kCy);
  EXPECT_EQ(calls, (Calls{"A.onTouchUp"}));
}

TEST_F(TouchRoutingTest, AStoppedKeyNeverReachesTheHandler) {
  // Sensitive touch lets the handler see stopped touches. It must not do the same for stopped
  // keys.
  scene->enableSensitiveTouch(true);
  scene->addEventListener(
      Event::KEY_DOWN, +[](Event& e) { e.stop(); });
  sensors.feed(engine::InputEvent::keyEvent(27, true));
  sensors.feed(engine::InputEvent::keyEvent(27, false));
  // The listener is on KEY_DOWN alone, so the key-up passes through to the handler.
  EXPECT_EQ(calls, (Calls{"A.onKeyUp"}));
  // The answer holds false and is not empty: the key's state is tracked even though its key-down
  // was stopped.
  EXPECT_EQ(input.isKeyDown(27), std::optional<bool>(false));
}

TEST_F(TouchRoutingTest, MouseClicksCountTapsByClockSecondAndPosition) {
  // A separate set of sensors with its own devices, which `input` reads until it is switched back
  // at the end.
  engine::InputSensors mouse;
  mouse.setDevices(true, false, true);
  // Starts inside a second, so the advances below lead to 1001.2 and then 1003.2.
  clock.set(1000.2);
  input.initialize(mouse, &clock);
  std::vector<int> taps;
  handlerOf(scene).onTouch = [&](Event& e) { taps.push_back(e.tapCount); };

  engine::ScriptedInput script;
  // The first argument is the step in which an input arrives, and each deliver() call below plays
  // the next step.
  script.clickAt(0, 100, 100);                              // press 1, release 2
  script.at(1, engine::InputEvent::button(true));           // a second later: still 2
  script.at(1, engine::InputEvent::pointerMove(110, 100));  // a move with the button held
  script.at(2, engine::InputEvent::button(false));          // moved: 1
  script.at(3, engine::InputEvent::button(true));           // two seconds on: 1
  script.deliver(mouse);
  clock.advance(1.0);
  script.deliver(mouse);
  script.deliver(mouse);
  clock.advance(2.0);
  script.deliver(mouse);
  // In order of delivery: step 0 gives 1 and 2, step 1 gives 2 for the press and 1 for the move to
  // x 110, and steps 2 and 3 give 1 each.
  EXPECT_EQ(taps, (std::vector<int>{1, 2, 2, 1, 1, 1}));
  // Mouse input reaches the handler as touch calls, one for each of the six inputs.
  EXPECT_EQ(calls,
            (Calls{"A.onTouchDown", "A.onTouchUp", "A.onTouchDown", "A.onTouchMove", "A.onTouchUp", "A.onTouchDown"}));
  input.initialize(sensors, &clock);  // the mouse sensors go with this test
}

}  // namespace
