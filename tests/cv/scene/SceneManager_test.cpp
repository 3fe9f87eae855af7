/*
 * Checks the scene stack: the order of handler calls, what is refused during a transition, who
 * receives input and frames, and what ends up in the render table. The fixture's handlers write
 * each call into a shared log, which tests clear after their setup and compare after the action.
 * The main open, replace and close sequences run once with a transition and once without, and must
 * give the same order both ways. The last scene in the stack is the current one, except that the
 * old one stays current while a transition plays.
 */
#include <cmath>

#include "SceneFixture.h"
#include "cv/core/Assert.h"
#include "cv/display/Graphics.h"
#include "cv/display/Layer.h"
#include "engine/action/ActionTree.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/RenderTable.h"

using cv::ParamTable;
using cv::Scene;
using cv::Value;
using scenetest::SceneFixture;
using Calls = std::vector<std::string>;

namespace {

// The request of a change with or without a transition.
ParamTable request(bool animated, const char* transition) {
  // Without animation the key is left out altogether, so the manager sees a plain request.
  ParamTable p;
  if (animated) p.set("animation", transition);
  return p;
}

// The parameter says whether a transition is used. Both runs share one expected call list, so a
// transition may delay the calls but not reorder them. stepUntilIdle takes no step in the instant
// run.
class CallOrderTest : public SceneFixture, public ::testing::WithParamInterface<bool> {
protected:
  // Adds an onCloseComplete that records "closeComplete".
  ParamTable closeRequest(bool animated) {
    ParamTable p = request(animated, "popOut");
    // The lambda is turned into a std::function<void()> before it is wrapped, so the stored value
    // has a type that other code can name.
    p.set("onCloseComplete", Value::opaque(std::function<void()>([this] { calls.push_back("closeComplete"); })));
    return p;
  }
};

TEST_P(CallOrderTest, OpenOverTheCurrentScene) {
  auto a = manager.openScene("A");
  calls.clear();
  auto b = manager.openScene("B", request(GetParam(), "popIn"));
  ASSERT_TRUE(b);
  // With a transition the new scene is returned straight away, yet the old one stays current until
  // the end.
  EXPECT_EQ(manager.getCurrentScene(), GetParam() ? a : b);
  stepUntilIdle();
  // The list leaves out the frame calls, whose number depends on the steps taken.
  EXPECT_EQ(lifecycleCalls(), (Calls{"A.onPause", "B.onCreate", "B.onStart", "B.onResume"}));
  EXPECT_EQ(manager.getCurrentScene(), b);
  EXPECT_EQ(manager.getScenesCount(), 2u);
}

TEST_P(CallOrderTest, ReplaceTheCurrentScene) {
  auto a = manager.openScene("A");
  calls.clear();
  auto b = manager.openNextScene("B", request(GetParam(), "popIn"));
  if (GetParam()) {
    // Until the transition ends the replaced scene is on the stack and still current.
    EXPECT_EQ(manager.getCurrentScene(), a);
    EXPECT_EQ(manager.getScenesCount(), 2u);
  }
  stepUntilIdle();
  // The old scene is stopped before the new one is created, but destroyed only after that, and
  // still before the new one starts.
  EXPECT_EQ(lifecycleCalls(), (Calls{"A.onPause", "A.onStop", "B.onCreate", "A.onDestroy", "B.onStart", "B.onResume"}));
  EXPECT_EQ(manager.getCurrentScene(), b);
  EXPECT_EQ(manager.getScenesCount(), 1u);
  EXPECT_TRUE(a->isDestroyed());
}

TEST_P(CallOrderTest, CloseTheCurrentScene) {
  auto a = manager.openScene("A");
  auto b = manager.openScene("B");
  calls.clear();
  EXPECT_EQ(manager.closeScene(closeRequest(GetParam())), a);
  stepUntilIdle();
  // The closed scene gets onStop with no onPause before it. The completion callback comes last,
  // when the revealed scene has already resumed.
  EXPECT_EQ(lifecycleCalls(), (Calls{"B.onStop", "B.onDestroy", "A.onResume", "closeComplete"}));
  EXPECT_EQ(manager.getCurrentScene(), a);
  EXPECT_EQ(manager.getScenesCount(), 1u);
}

TEST_P(CallOrderTest, CloseASceneThatIsNotCurrent) {
  auto a = manager.openScene("A");
  auto b = manager.openScene("B");
  calls.clear();
  ParamTable p = closeRequest(GetParam());
  p.set("closingScene", "A");
  // Null, because closing a scene further down reveals nothing. B stays current throughout and
  // still gets an onResume.
  EXPECT_EQ(manager.closeScene(std::move(p)), nullptr);
  stepUntilIdle();
  EXPECT_EQ(lifecycleCalls(), (Calls{"A.onStop", "A.onDestroy", "B.onResume", "closeComplete"}));
  EXPECT_EQ(manager.getCurrentScene(), b);
  EXPECT_EQ(manager.getScenes(), (std::vector<std::shared_ptr<Scene>>{b}));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTransition, CallOrderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Animated" : "Instant"; });

using SceneManagerTest = SceneFixture;

TEST_F(SceneManagerTest, RequestsDuringATransitionAreRefusedWithAWarning) {
  manager.openScene("A");
  manager.openScene("B", request(true, "popIn"));
  calls.clear();
  // Both logs are emptied after the transition has begun, so what follows comes from the refused
  // requests alone.
  logLines.clear();
  EXPECT_EQ(manager.openScene("C"), nullptr);
  EXPECT_EQ(manager.closeScene(), nullptr);
  EXPECT_EQ(logLines, (std::vector<Calls>{{"[warn]", "SceneManager", "openScene()", "Scene transitioning!"},
                                          {"[warn]", "SceneManager", "closeScene()", "Scene transitioning!"}}));
  EXPECT_TRUE(calls.empty());
  // A and B: the scene being brought in is on the stack already, and the refused C was not added.
  EXPECT_EQ(manager.getScenesCount(), 2u);
  // Reordering is refused too, silently.
  const auto stack = manager.getScenes();
  manager.orderToFront("A");
  manager.orderToBack("B");
  EXPECT_EQ(manager.getScenes(), stack);
  EXPECT_EQ(logLines.size(), 2u);

  // A name already open is refused silently; closing a name that is not open changes nothing.
  stepUntilIdle();
  calls.clear();
  logLines.clear();
  EXPECT_EQ(manager.openScene("A"), nullptr);
  ParamTable p;
  p.set("closingScene", "scripts/dialog");
  EXPECT_EQ(manager.closeScene(std::move(p)), nullptr);
  EXPECT_TRUE(logLines.empty());
  EXPECT_TRUE(calls.empty());
}

// The typed request does the work of the parameter table through plain members: the closing scene
// is given as a pointer and the callback as an ordinary function, with no wrapping.
TEST_F(SceneManagerTest, ATypedRequestCarriesItsTransitionSecondsClosingSceneAndCompletion) {
  auto a = manager.openScene("A");
  cv::SceneRequest open;
  open.transition = "popIn";
  open.seconds = 1.0;
  open.params.set("title", "for onCreate");
  auto b = manager.openScene("B", std::move(open));
  EXPECT_EQ(stepUntilIdle(), 61);  // one step for the animation to start, then 1 s
  EXPECT_EQ(manager.getCurrentScene(), b);

  calls.clear();
  cv::SceneRequest close;
  close.closingScene = a;
  close.onCloseComplete = [this] { calls.push_back("closeComplete"); };
  // No transition is named here, so the whole sequence, completion included, has run when the call
  // returns.
  EXPECT_EQ(manager.closeScene(std::move(close)), nullptr);
  EXPECT_EQ(lifecycleCalls(), (Calls{"A.onStop", "A.onDestroy", "B.onResume", "closeComplete"}));
  EXPECT_EQ(manager.getScenes(), (std::vector<std::shared_ptr<Scene>>{b}));
}

TEST_F(SceneManagerTest, AnUnknownTransitionNameIsLoggedAndTheChangeGoesAheadAtOnce) {
  manager.openScene("A");
  calls.clear();
  auto b = manager.openScene("B", request(true, "spinAround"));
  EXPECT_EQ(logLines, (std::vector<Calls>{{"[warn]", "SceneManager", "unknown transition", "spinAround"}}));
  EXPECT_FALSE(manager.isTransitioning());
  EXPECT_EQ(manager.getCurrentScene(), b);
  // The full log is compared, since no step has run that could add frame calls.
  EXPECT_EQ(calls, (Calls{"A.onPause", "B.onCreate", "B.onStart", "B.onResume"}));
}

TEST_F(SceneManagerTest, ClosingTheOnlySceneLeavesNoCurrentSceneAndNoInputOrFrameCalls) {
  EXPECT_EQ(manager.closeScene(), nullptr);  // empty stack
  manager.openScene("A");
  EXPECT_EQ(manager.closeScene(), nullptr);
  EXPECT_EQ(manager.getCurrentScene(), nullptr);
  calls.clear();
  t.step(3);
  // With the stack empty there is no receiver for frames or touches, and both must pass without a
  // call.
  touch(engine::TouchPhase::Down, 1, 10, 10);
  EXPECT_TRUE(calls.empty());
}

TEST_F(SceneManagerTest, CloseWithoutTransitionShowsTheRevealedSceneAtItsRestingLook) {
  auto a = manager.openScene("A");
  manager.openScene("B");
  // The covered scene is given an odd place, colour, scale and turn, to show that closing the one
  // above resets all four.
  a->setLoc(30, 40);
  a->setColor(0.2f, 0.2f, 0.2f, 0.5f);
  a->setScl(0.5, 0.5);
  a->setRot(12);
  manager.closeScene();
  EXPECT_EQ(a->getLoc(), (engine::Vec2{0, 0}));
  EXPECT_EQ(a->getColor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(a->getScl(), (engine::Vec2{1, 1}));
  EXPECT_EQ(a->getRot(), 0);
}

TEST_F(SceneManagerTest, InputAndFrameCallsReachOnlyTheCurrentSceneAndNothingDuringATransition) {
  manager.openScene("A");
  calls.clear();
  t.step();
  EXPECT_EQ(takeCalls(), (Calls{"A.onEnterFrame"}));
  touch(engine::TouchPhase::Down, 1, 10, 10);
  touch(engine::TouchPhase::Up, 1, 10, 10);
  sensors.feed(engine::InputEvent::keyEvent(32, true));
  EXPECT_EQ(takeCalls(), (Calls{"A.onTouchDown", "A.onTouchUp", "A.onKeyDown"}));

  manager.openScene("B", request(true, "popIn"));
  calls.clear();
  // Five steps are well inside the 25 that popIn takes, so the frames, the touch and the key all
  // fall within the transition and reach neither scene.
  t.step(5);
  touch(engine::TouchPhase::Down, 1, 10, 10);
  sensors.feed(engine::InputEvent::keyEvent(32, false));
  EXPECT_TRUE(calls.empty());
  stepUntilIdle();
  calls.clear();
  t.step();
  // The matching press was dropped during the transition. B still receives the release, so a
  // handler can get an onTouchUp without an onTouchDown before it.
  touch(engine::TouchPhase::Up, 1, 10, 10);
  EXPECT_EQ(takeCalls(), (Calls{"B.onEnterFrame", "B.onTouchUp"}));
}

TEST_F(SceneManagerTest, RenderTableListsBackgroundThenVisibleScenesThenFrontLayersEachOnce) {
  auto bg = cv::Layer::create(fw);
  auto front = cv::Layer::create(fw);
  EXPECT_TRUE(manager.addBackgroundLayer(bg));
  EXPECT_TRUE(manager.addFrontLayer(front));
  // Adding a layer that is already listed answers false and leaves the list as it was.
  EXPECT_FALSE(manager.addFrontLayer(front));

  auto a = manager.openScene("A");
  auto a1 = cv::Layer::create(fw), a2 = cv::Layer::create(fw);
  a1->setScene(a);
  a2->setScene(a);
  auto b = manager.openScene("B");
  auto b1 = cv::Layer::create(fw);
  b1->setScene(b);
  // B stays on the stack but is hidden, so b1 must be missing from the expected table.
  b->setVisible(false);
  // The dialog's layers are its children and front layers too: each is drawn once, in front.
  auto d = manager.openScene("scripts/dialog");
  auto dim = cv::Layer::create(fw), board = cv::Layer::create(fw);
  dim->setScene(d);
  board->setScene(d);
  manager.addFrontLayer(dim);
  manager.addFrontLayer(board);

  t.step();
  // Background first, then the visible scenes from the bottom up, then the front layers in the
  // order they were added. dim and board would also belong to the dialog's place among the scenes,
  // but appear just once, at the front.
  std::vector<std::shared_ptr<engine::Layer>> expected{bg->engineLayer(),    a1->engineLayer(),  a2->engineLayer(),
                                                       front->engineLayer(), dim->engineLayer(), board->engineLayer()};
  EXPECT_EQ(manager.getRenderTable(), expected);
  EXPECT_EQ(manager.getFrontLayer(), board);
  // Positions count from 1, so 0 and 4 both lie outside the three front layers and give null.
  // getFrontLayer gives the one added last.
  EXPECT_EQ(manager.getFrontLayerAt(1), front);
  EXPECT_EQ(manager.getFrontLayerAt(0), nullptr);
  EXPECT_EQ(manager.getFrontLayerAt(4), nullptr);
  EXPECT_EQ(manager.getFrontLayerSize(), 3u);
  EXPECT_EQ(manager.getBackgroundLayerAt(1), bg);
  // Removal answers the position the layer had, or 0 when it was not listed: dim was second of
  // front, dim and board.
  EXPECT_EQ(manager.removeFrontLayer(cv::Layer::create(fw)), 0u);
  EXPECT_EQ(manager.removeFrontLayer(dim), 2u);
  EXPECT_EQ(manager.removeBackgroundLayer(bg), 1u);
  EXPECT_EQ(manager.getBackgroundLayerSize(), 0u);

  // The engine's table draws what the manager built; the dim drawing is drawn once.
  engine::RenderTable target;
  manager.setRenderTarget(&target);
  // dim was taken out of the front list above but is still a child of the dialog. Adding it again
  // puts it in both places, the case in which its drawing could come out twice.
  manager.addFrontLayer(dim);
  auto shade = cv::Graphics::create(fw);
  shade->setSize(100, 100);
  shade->fillRect();
  shade->setLayer(dim);
  t.step();
  engine::RecordingRenderer renderer;
  renderer.beginFrame({});
  target.render(renderer);
  int shadeDraws = 0;
  for (const auto& draw : renderer.draws()) shadeDraws += draw.prop == shade.get();
  EXPECT_EQ(shadeDraws, 1);
}

TEST_F(SceneManagerTest, RenderTableIsRebuiltAtMostOncePerFrame) {
  auto a = manager.openScene("A");  // the opening's own rebuild
  const int afterOpen = manager.renderBuildCount();
  EXPECT_GE(afterOpen, 1);
  // This step settles what the opening still asked for, so base counts from a quiet state.
  t.step();
  const int base = manager.renderBuildCount();
  manager.updateRender();
  auto layer = cv::Layer::create(fw);
  layer->setScene(a);  // asks again
  manager.updateRender();
  // The three requests only mark the table as out of date. The next step answers them with one
  // rebuild, and the three idle steps after it add none.
  EXPECT_EQ(manager.renderBuildCount(), base);
  t.step();
  EXPECT_EQ(manager.renderBuildCount(), base + 1);
  t.step(3);
  EXPECT_EQ(manager.renderBuildCount(), base + 1);
  EXPECT_EQ(manager.getRenderTable(), (std::vector<std::shared_ptr<engine::Layer>>{layer->engineLayer()}));
}

TEST_F(SceneManagerTest, ClosingANonCurrentSceneHandsTheClosingSceneToTheTransition) {
  auto a = manager.openScene("A");
  auto b = manager.openScene("B");
  std::shared_ptr<Scene> seenCurrent, seenNext;
  bool called = false;
  // Stands in for a named transition and is passed under the same key as a wrapped function. It
  // notes its arguments, then hands over to popOut so that the transition plays and the close can
  // finish.
  cv::SceneAnimations::Transition spy = [&](const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                                            double seconds) {
    called = true;
    seenCurrent = current;
    seenNext = next;
    return manager.sceneAnimations().popOut(current, next, seconds);
  };
  ParamTable p;
  p.set("closingScene", a);
  p.set("animation", Value::opaque(spy));
  manager.closeScene(std::move(p));
  ASSERT_TRUE(called);
  // The first argument is the scene being closed, not the manager's current one, which is B.
  // Nothing is revealed, so the second is null.
  EXPECT_EQ(seenCurrent, a);
  EXPECT_EQ(seenNext, nullptr);
  stepUntilIdle();
  EXPECT_TRUE(a->isDestroyed());
  EXPECT_FALSE(b->isDestroyed());
  // The scene on top must come through with its look untouched while the one under it pops out.
  EXPECT_EQ(b->getColor(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(SceneManagerTest, ATransitionStartedDuringAnEnginePauseCompletesAfterTheResume) {
  manager.openScene("A");
  // From here actions run under a fresh root, as in a pause, and the old root is kept for the
  // resume. The popIn below therefore starts on the temporary root.
  auto gameRoot = t.actions.swapRoot();
  auto dialog = manager.openScene("scripts/dialog", request(true, "popIn"));
  t.step(3);
  {
    // Putting the game's root back drops the one the transition was running on. The manager has to
    // be told, so the transition can go on under the restored root; the block keeps the dropped
    // one until that call is done.
    auto dropped = t.actions.restore(gameRoot);
    manager.onEngineResumed(gameRoot);
  }
  // The limit is 60 steps, so a transition that hangs would answer exactly 60, while popIn needs
  // far fewer.
  EXPECT_LT(stepUntilIdle(60), 60);
  EXPECT_FALSE(manager.isTransitioning());
  EXPECT_EQ(manager.getCurrentScene(), dialog);
  EXPECT_EQ(dialog->getColor(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(SceneManagerTest, OrderToFrontAndBackMoveTheSceneAndTheCurrentOne) {
  auto a = manager.openScene("A");
  manager.orderToFront(a);  // one scene: nothing
  auto b = manager.openScene("B");
  auto c = manager.openScene("C");
  calls.clear();
  manager.orderToFront("A");
  EXPECT_EQ(manager.getScenes(), (std::vector<std::shared_ptr<Scene>>{b, c, a}));
  EXPECT_EQ(manager.getCurrentScene(), a);
  // Scenes can be moved through the manager, by name or pointer, or through their own methods. B,
  // C, A becomes C, B, A here; the current scene does not change, as A is still last.
  c->orderToBack();
  EXPECT_EQ(manager.getScenes(), (std::vector<std::shared_ptr<Scene>>{c, b, a}));
  EXPECT_EQ(manager.getCurrentScene(), a);
  a->orderToBack();
  // Sending the current scene to the back gives A, C, B, and B takes over as the last one.
  EXPECT_EQ(manager.getCurrentScene(), b);
  // Reordering changes who is current without any pause or resume call, so handlers are not told.
  EXPECT_TRUE(calls.empty());
  EXPECT_THROW(manager.setSceneFactory(nullptr), cv::AssertionError);
}

}  // namespace
