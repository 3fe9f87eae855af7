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
  void onDestroy() override { answer = manager_->closeScene(); }
  std::shared_ptr<Scene> answer;

private:
  cv::SceneManager* manager_;
};

using SceneTest = SceneFixture;

TEST_F(SceneTest, ACloseRequestFromOnDestroyFindsNothingToClose) {
  auto game = manager.openScene("A");
  auto handler = std::make_shared<ClosingOnDestroy>(manager);
  ParamTable p;
  p.set("handler", std::static_pointer_cast<cv::SceneHandler>(handler));
  manager.openScene("scripts/menu-scene", std::move(p));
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
  handlers.add<CountingHandler>("scripts/menu-scene");
  auto first = manager.openScene("scripts/menu-scene");
  auto& handler = static_cast<CountingHandler&>(*first->getSceneHandler());
  EXPECT_EQ(handler.starts, 1);
  EXPECT_EQ(handler.getScene(), first);
  EXPECT_EQ(first->getName(), "scripts/menu-scene");
  std::weak_ptr<cv::SceneHandler> firstHandler = first->getSceneHandler();
  manager.closeScene();
  EXPECT_TRUE(firstHandler.expired());

  auto second = manager.openScene("scripts/menu-scene");
  EXPECT_NE(second, first);
  EXPECT_EQ(static_cast<CountingHandler&>(*second->getSceneHandler()).starts, 1);
}

TEST_F(SceneTest, ASuppliedHandlerIsUsedAndOutlivesItsScene) {
  auto supplied = std::make_shared<RecordingHandler>("mine", &calls);
  ParamTable p;
  p.set("handler", std::static_pointer_cast<cv::SceneHandler>(supplied));
  p.set("title", "kept for onCreate");
  auto scene = manager.openScene("scripts/not-registered", std::move(p));
  ASSERT_TRUE(scene);
  EXPECT_EQ(supplied->getScene(), scene);
  manager.closeScene();
  EXPECT_EQ(calls, (Calls{"mine.onCreate", "mine.onStart", "mine.onResume", "mine.onStop", "mine.onDestroy"}));
  EXPECT_EQ(supplied.use_count(), 1);  // the scene let go of it, nothing destroyed it
}

TEST_F(SceneTest, FactoryFailuresNameTheProblem) {
  cv::SceneRequest request;
  try {
    manager.getSceneFactory().createScene("", request);
    FAIL() << "no assertion";
  } catch (const cv::AssertionError& e) {
    EXPECT_STREQ(e.what(), "name is nil!");
  }
  try {
    manager.openScene("scripts/missing");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "module 'scripts/missing' not found");
  }
}

TEST_F(SceneTest, AHandlerWithoutFunctionsStillGetsEveryLifecycleEvent) {
  Calls events;
  cv::SceneFactory::SceneClass listening = [&](cv::Framework& f) {
    auto s = Scene::create(f);
    for (const char* type : {cv::Event::CREATE, cv::Event::START, cv::Event::RESUME, cv::Event::PAUSE,
                             cv::Event::STOP, cv::Event::DESTROY, cv::Event::ENTER_FRAME})
      s->addEventListener(type, [&events, type](cv::Event& e) {
        events.push_back(type);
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
  handlerOf(scene).logVisible = true;
  scene->setVisible(false);
  EXPECT_EQ(calls, (Calls{"A.onVisible(false)"}));
  const int renders = handlerOf(scene).renders;
  t.step();
  EXPECT_TRUE(manager.getRenderTable().empty());
  EXPECT_EQ(handlerOf(scene).renders, renders);  // a hidden scene's part is not built
  EXPECT_TRUE(layer->isVisible());
  EXPECT_TRUE(layer->engineLayer()->contains(*prop));
  EXPECT_EQ(layer->getScene(), scene);
}

TEST_F(SceneTest, DestroyingASceneDisposesItsLayersAndIsIdempotent) {
  auto scene = manager.openScene("A");
  auto layer = cv::Layer::create(fw);
  layer->setScene(scene);
  layer->setTouchEnabled(true);
  auto prop = cv::DisplayObject::create(fw);
  prop->setLayer(layer);
  manager.closeScene();
  EXPECT_TRUE(scene->isDestroyed());
  EXPECT_EQ(layer->getScene(), nullptr);
  EXPECT_FALSE(layer->engineLayer()->contains(*prop));
  EXPECT_FALSE(scene->hasEventListener(cv::Event::TOUCH_DOWN));
  calls.clear();
  scene->onDestroy();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
