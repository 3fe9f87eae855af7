/*
 * Drives the scene manager through opening, closing and replacing scenes, and compares the
 * lifecycle calls, the stack and the render table with what is expected. Recording handlers append
 * entries such as "A.onPause" to the shared `calls` log, so a test clears the log just before the
 * part it wants to compare. `t.step()` runs a frame, which is when frame events go out and the
 * render table is brought up to date. The small handlers below call back into the manager from
 * inside a lifecycle call, to check that nested requests leave the stack consistent.
 */
#include <stdexcept>

#include "SceneFixture.h"
#include "cv/core/Assert.h"
#include "cv/display/Layer.h"
#include "cv/factory/SceneFactory.h"
#include "engine/gfx/Layer.h"

using cv::ParamTable;
using cv::Scene;
using cv::Value;
using scenetest::RecordingHandler;
using scenetest::SceneFixture;
using Calls = std::vector<std::string>;

namespace {

// A handler whose state changes while its scene runs.
class CountingHandler : public cv::SceneHandler {
public:
  void onStart() override { ++starts; }
  int starts = 0;
};

// Asks the manager to close the current scene from its own onDestroy.
class ClosingOnDestroy : public cv::SceneHandler {
public:
  explicit ClosingOnDestroy(cv::SceneManager& manager) : manager_(&manager) {}
  // Keeps what the nested closeScene() returned, because the test can look at it only after the
  // outer close is over. Null means there was no scene to close.
  void onDestroy() override { answer = manager_->closeScene(); }
  std::shared_ptr<Scene> answer;

private:
  // Borrowed pointer: the manager has to outlive the handler, which uses it as late as onDestroy.
  cv::SceneManager* manager_;
};

// Runs a request against the manager from one of its own lifecycle calls.
class ActingHandler : public RecordingHandler {
public:
  // Logs under the name "X". Either action may be empty, and passing nullptr gives an empty
  // std::function that the checks below skip.
  ActingHandler(std::vector<std::string>* log, std::function<void()> onDestroyAction,
                std::function<void()> onStartAction = {})
      : RecordingHandler("X", log), destroy_(std::move(onDestroyAction)), start_(std::move(onStartAction)) {}
  void onStart() override {
    // Logged before the action runs, so "X.onStart" comes ahead of the entries that the action
    // itself causes.
    RecordingHandler::onStart();
    if (start_) start_();
  }
  void onDestroy() override {
    RecordingHandler::onDestroy();
    if (destroy_) destroy_();
  }

private:
  std::function<void()> destroy_;
  std::function<void()> start_;
};

using SceneTest = SceneFixture;

// The current scene is always the top of the stack, even when a scene is opened from the
// onDestroy of one that is being closed or replaced without a transition.
TEST_F(SceneTest, ASceneOpenedFromOnDestroyBecomesTheCurrentTop) {
  struct Case {
    const char* name;
    bool replace;
  };
  // Both ways of ending X run its onDestroy in the middle of a manager call, so each is tried with
  // the same expectations.
  for (const Case c : {Case{"close", false}, Case{"replace", true}}) {
    SCOPED_TRACE(c.name);
    auto a = manager.openScene("A");
    cv::SceneRequest withHandler;
    // C is opened while the manager is still busy closing or replacing X, so it is on the stack
    // before that outer call returns.
    withHandler.handler = std::make_shared<ActingHandler>(&calls, [this] { manager.openScene("C"); });
    auto x = manager.openScene("X", std::move(withHandler));
    std::shared_ptr<Scene> b;
    if (c.replace)
      b = manager.openNextScene("B");
    else
      manager.closeScene();
    auto top = manager.getScenes().back();
    // In the replace case the top is C as well, not B, since X's onDestroy opens C.
    EXPECT_EQ(top->getName(), "C");
    EXPECT_EQ(manager.getCurrentScene(), top);
    EXPECT_TRUE(x->isDestroyed());
    // Input and frame calls go to the top scene.
    calls.clear();
    t.step();
    EXPECT_EQ(calls, (Calls{"C.onEnterFrame"}));
    while (manager.getScenesCount() > 0) manager.closeScene();
    // The stack was emptied above, so the second case starts without scenes. The entries from that
    // clean-up are dropped here too.
    calls.clear();
  }
}

TEST_F(SceneTest, ASceneThatClosesItselfFromOnStartGetsNoFurtherCall) {
  auto a = manager.openScene("A");
  calls.clear();
  cv::SceneRequest request;
  // No destroy action. The start action closes X while openScene("X") is still running.
  request.handler = std::make_shared<ActingHandler>(&calls, nullptr, [this] { manager.closeScene(); });
  auto x = manager.openScene("X", std::move(request));
  // An ordinary opening goes on from onStart to onResume. Here X goes straight to onStop and
  // onDestroy with no "X.onResume", and A is resumed in its place.
  EXPECT_EQ(calls, (Calls{"A.onPause", "X.onCreate", "X.onStart", "X.onStop", "X.onDestroy", "A.onResume"}));
  // openScene() still returns the scene, although it is already destroyed by then.
  EXPECT_TRUE(x->isDestroyed());
  EXPECT_EQ(manager.getCurrentScene(), a);
}

TEST_F(SceneTest, AHiddenSceneRevealedByAnAnimatedCloseIsShown) {
  auto a = manager.openScene("A");
  // Gives A something to draw, so that the render table can show one entry at the end.
  a->addChild(cv::Layer::create(fw));
  ParamTable now;
  now.set("animation", "changeNow");
  manager.openScene("B", std::move(now));
  // The transition takes frames to finish, and A counts as hidden once it is over.
  stepUntilIdle();
  EXPECT_FALSE(a->getVisible());
  ParamTable pop;
  pop.set("animation", "popOut");
  manager.closeScene(std::move(pop));
  stepUntilIdle();
  // One more frame after the transition, so the render table reflects the revealed scene.
  t.step();
  EXPECT_EQ(manager.getCurrentScene(), a);
  EXPECT_TRUE(a->getVisible());
  // Full white and opaque: neither transition leaves a tint or a fade on A.
  EXPECT_EQ(a->getColor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(manager.getRenderTable().size(), 1u);
}

TEST_F(SceneTest, ACloseRequestFromOnDestroyFindsNothingToClose) {
  auto game = manager.openScene("A");
  auto handler = std::make_shared<ClosingOnDestroy>(manager);
  ParamTable p;
  p.set("handler", std::static_pointer_cast<cv::SceneHandler>(handler));
  manager.openScene("scripts/menu-scene", std::move(p));
  // The handler asks for another close while its own scene is going away. If that request reached
  // the next scene, `game` would be closed as well, which the stack and isDestroyed() checks would
  // show.
  manager.closeScene();
  EXPECT_EQ(handler->answer, nullptr);
  EXPECT_EQ(manager.getScenes(), (std::vector<std::shared_ptr<Scene>>{game}));
  EXPECT_EQ(manager.getCurrentScene(), game);
  EXPECT_FALSE(game->isDestroyed());

  // Replaced by openNextScene: the same request again finds nothing.
  auto again = std::make_shared<ClosingOnDestroy>(manager);
  ParamTable q;
  q.set("handler", std::static_pointer_cast<cv::SceneHandler>(again));
  manager.openScene("scripts/menu-scene", std::move(q));
  auto b = manager.openNextScene("B");
  EXPECT_EQ(again->answer, nullptr);
  EXPECT_EQ(manager.getScenes(), (std::vector<std::shared_ptr<Scene>>{game, b}));
}

TEST_F(SceneTest, EachOpeningGetsAFreshHandlerThatDiesWithItsScene) {
  // Registers the class under the scene's name, so each opening builds its own handler.
  handlers.add<CountingHandler>("scripts/menu-scene");
  auto first = manager.openScene("scripts/menu-scene");
  // Valid only until closeScene() below, which destroys the handler together with its scene.
  auto& handler = static_cast<CountingHandler&>(*first->getSceneHandler());
  EXPECT_EQ(handler.starts, 1);
  EXPECT_EQ(handler.getScene(), first);
  EXPECT_EQ(first->getName(), "scripts/menu-scene");
  // A weak pointer observes the handler without keeping it alive, so expired() proves that nobody
  // else holds it.
  std::weak_ptr<cv::SceneHandler> firstHandler = first->getSceneHandler();
  manager.closeScene();
  EXPECT_TRUE(firstHandler.expired());

  auto second = manager.openScene("scripts/menu-scene");
  // `first` is still held here, so the new scene cannot have been given the old one's address by
  // chance.
  EXPECT_NE(second, first);
  // 1 and not 2: the count started again with the new handler.
  EXPECT_EQ(static_cast<CountingHandler&>(*second->getSceneHandler()).starts, 1);
}

TEST_F(SceneTest, ASuppliedHandlerIsUsedAndOutlivesItsScene) {
  auto supplied = std::make_shared<RecordingHandler>("mine", &calls);
  ParamTable p;
  p.set("handler", std::static_pointer_cast<cv::SceneHandler>(supplied));
  p.set("title", "kept for onCreate");
  // No handler is registered under this name, so the opening succeeds through the supplied one.
  auto scene = manager.openScene("scripts/not-registered", std::move(p));
  ASSERT_TRUE(scene);
  EXPECT_EQ(supplied->getScene(), scene);
  manager.closeScene();
  // There is no onPause: closing the sole scene goes from onResume straight to onStop.
  EXPECT_EQ(calls, (Calls{"mine.onCreate", "mine.onStart", "mine.onResume", "mine.onStop", "mine.onDestroy"}));
  EXPECT_EQ(supplied.use_count(), 1);  // the scene let go of it, nothing destroyed it
}

TEST_F(SceneTest, FactoryFailuresNameTheProblem) {
  cv::SceneRequest request;
  // Caught by hand because the message is compared as well as the type.
  try {
    (void)manager.getSceneFactory().createScene("", request);
    FAIL() << "no assertion";
  } catch (const cv::AssertionError& e) {
    EXPECT_STREQ(e.what(), "name is nil!");
  }
  // A scene that cannot be made opens nothing, says why and leaves the current scene as it was.
  auto a = manager.openScene("A");
  ASSERT_TRUE(a);
  takeCalls();
  // This factory is found but answers null, which is a different failure from a name that is not
  // registered.
  handlers.add("scripts/empty", [] { return std::shared_ptr<cv::SceneHandler>(); });
  struct Case {
    const char* name;
    const char* why;
  };
  for (const Case& c : {Case{"scripts/missing", "module 'scripts/missing' not found"},
                        Case{"scripts/empty", "module 'scripts/empty' made no handler"}}) {
    // Cleared for each case, so the comparison also proves that a failure logs exactly one entry.
    logLines.clear();
    // openNextScene() would replace A on success. Failing must therefore leave A open and send it
    // no lifecycle call.
    EXPECT_EQ(manager.openNextScene(c.name), nullptr) << c.name;
    EXPECT_EQ(logLines, (std::vector<std::vector<std::string>>{{"[error]", "SceneManager", "openScene()", c.why}}));
  }
  EXPECT_EQ(manager.getCurrentScene(), a);
  EXPECT_EQ(manager.getScenes().size(), 1u);
  EXPECT_TRUE(takeCalls().empty());
}

TEST_F(SceneTest, AHandlerWithoutFunctionsStillGetsEveryLifecycleEvent) {
  Calls events;
  // The listeners are added while the scene is being made, before the manager sends anything, so
  // that even the create event is heard.
  cv::SceneFactory::SceneClass listening = [&](cv::Framework& f) {
    auto s = Scene::create(f);
    for (const char* type : {cv::Event::CREATE, cv::Event::START, cv::Event::RESUME, cv::Event::PAUSE, cv::Event::STOP,
                             cv::Event::DESTROY, cv::Event::ENTER_FRAME})
      s->addEventListener(type, [&events, type](cv::Event& e) {
        events.push_back(type);
        // Compared as std::string, so the text decides and not the pointer. The create event must
        // carry parameters.
        if (type == std::string(cv::Event::CREATE)) {
          EXPECT_NE(e.params, nullptr);
        }
      });
    return s;
  };
  ParamTable p;
  p.set("handler", std::make_shared<cv::SceneHandler>());
  p.set("sceneClass", Value::opaque(listening));
  auto scene = manager.openScene("plain", std::move(p));
  t.step();
  manager.openScene("A");
  manager.closeScene();
  manager.closeScene();
  // Opening gives create, start and resume, and the step gives enterFrame. Opening A pauses the
  // scene, the first close resumes it, and the second close stops and destroys it.
  EXPECT_EQ(events, (Calls{"create", "start", "resume", "enterFrame", "pause", "resume", "stop", "destroy"}));
  EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(SceneTest, AHiddenSceneLeavesTheRenderTableButKeepsItsLayers) {
  auto scene = manager.openScene("A");
  auto layer = cv::Layer::create(fw);
  layer->setScene(scene);
  auto prop = cv::DisplayObject::create(fw);
  prop->setLayer(layer);
  t.step();
  EXPECT_EQ(manager.getRenderTable().size(), 1u);
  EXPECT_GT(handlerOf(scene).renders, 0);
  calls.clear();
  // Switched on after the opening, so the log holds just the visibility change made below.
  handlerOf(scene).logVisible = true;
  scene->setVisible(false);
  EXPECT_EQ(calls, (Calls{"A.onVisible(false)"}));
  const int renders = handlerOf(scene).renders;
  t.step();
  EXPECT_TRUE(manager.getRenderTable().empty());
  EXPECT_EQ(handlerOf(scene).renders, renders);  // a hidden scene's part is not built
  // Hiding the scene does not touch the layer's own flag, its props or its link to the scene, so
  // showing the scene again needs no rebuilding.
  EXPECT_TRUE(layer->isVisible());
  EXPECT_TRUE(layer->engineLayer()->contains(*prop));
  EXPECT_EQ(layer->getScene(), scene);
}

TEST_F(SceneTest, DestroyingASceneDisposesItsLayersAndIsIdempotent) {
  auto scene = manager.openScene("A");
  auto layer = cv::Layer::create(fw);
  layer->setScene(scene);
  // Touch is enabled so that the check for a leftover TOUCH_DOWN listener has something that could
  // have left one.
  layer->setTouchEnabled(true);
  auto prop = cv::DisplayObject::create(fw);
  prop->setLayer(layer);
  manager.closeScene();
  EXPECT_TRUE(scene->isDestroyed());
  EXPECT_EQ(layer->getScene(), nullptr);
  EXPECT_FALSE(layer->engineLayer()->contains(*prop));
  EXPECT_FALSE(scene->hasEventListener(cv::Event::TOUCH_DOWN));
  calls.clear();
  // A second call by hand on a destroyed scene must not reach the handler again.
  scene->onDestroy();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
