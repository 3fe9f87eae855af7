/*
 * Plays the scene transitions and checks how long they take and how they leave both scenes. A
 * table of cases runs through two tests, one that opens a scene with the transition and one that
 * closes a scene with it, each stepping the framework until the manager is idle. Separate tests
 * cover popOut, the default duration, the first drawn frame of popIn, a slide with nothing to
 * slide away, and the clearing of a dim layer. Durations are counted in steps at 60 per second.
 */
#include <cmath>
#include <optional>

#include "SceneFixture.h"
#include "cv/display/Graphics.h"
#include "cv/display/Layer.h"
#include "cv/util/SceneAnimations.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/RenderTable.h"

using cv::ParamTable;
using cv::Scene;
using scenetest::SceneFixture;

namespace {

// The colour channels are zero along with alpha, so a comparison with kClear checks all four and
// not just the transparency.
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kFull{1, 1, 1, 1};

// One transition with its expected length and outcome. An empty sec leaves the parameter out of
// the request, so the default duration applies. totalSeconds is the whole running time, which can
// exceed one default: fade plays two stages of 0.4 s and takes 0.8 s.
struct TransitionCase {
  const char* name;
  std::optional<double> sec;
  double totalSeconds;  // the time the transition takes
  // Checks the end state of the scene left (a) and the scene brought in (b).
  std::function<void(const Scene& a, const Scene& b, double w, double h)> check;
};

// The resting look of a scene on screen. Colour and scale have to match exactly, while the
// position is allowed the tiny rounding left by a slide.
void expectShown(const Scene& s) {
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(s.getColor(), kFull);
  EXPECT_EQ(s.getScl(), (engine::Vec2{1, 1}));
  EXPECT_NEAR(s.getLoc().x, 0, 1e-9);
  EXPECT_NEAR(s.getLoc().y, 0, 1e-9);
}

// Being off screen is not enough: a scene that slid away must also be switched invisible.
void expectHiddenAt(const Scene& s, double x, double y) {
  EXPECT_FALSE(s.isVisible());
  EXPECT_NEAR(s.getLoc().x, x, 1e-6);
  EXPECT_NEAR(s.getLoc().y, y, 1e-6);
}

// The suffix tells the two popIn cases apart in listings.
void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name << (c.sec ? " with sec" : ""); }

class TransitionTest : public SceneFixture, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionTest, EndsInItsEndStateAfterItsDuration) {
  const TransitionCase& c = GetParam();
  auto a = manager.openScene("A");
  ParamTable p;
  p.set("animation", c.name);
  if (c.sec) p.set("sec", *c.sec);
  auto b = manager.openScene("B", std::move(p));
  const int steps = stepUntilIdle();
  // Rounding keeps a product such as 0.4 * 60 from being cut down to 23. That case gives 24 and so
  // 25 steps, while changeNow gives 0 and still needs its one step.
  const int expected = static_cast<int>(std::lround(c.totalSeconds * 60));
  // One step for the animation's coroutine to first run; no stage lags behind the clock.
  EXPECT_EQ(steps, expected + 1);
  c.check(*a, *b, a->getWidth(), a->getHeight());
}

// The same table with the roles turned round: B is on top and leaves, A is revealed. The arguments
// of check are therefore swapped.
TEST_P(TransitionTest, EndsInItsEndStateAfterItsDurationWhenClosing) {
  const TransitionCase& c = GetParam();
  auto a = manager.openScene("A");
  auto b = manager.openScene("B");
  ParamTable p;
  p.set("animation", c.name);
  if (c.sec) p.set("sec", *c.sec);
  // The scene about to be revealed is returned at once, before the transition has played.
  EXPECT_EQ(manager.closeScene(std::move(p)), a);
  const int steps = stepUntilIdle();
  EXPECT_EQ(steps, static_cast<int>(std::lround(c.totalSeconds * 60)) + 1);
  // The closed scene leaves as a replaced one does, and the revealed one is at rest.
  c.check(*b, *a, b->getWidth(), b->getHeight());
  // The test's own pointer keeps the closed scene alive, so its final look can still be read after
  // the manager has destroyed it.
  EXPECT_TRUE(b->isDestroyed());
  EXPECT_EQ(manager.getCurrentScene(), a);
}

// popIn appears twice, with the default and with a given duration, so the name generator adds a
// suffix; parameterised tests need unique names. The slides are measured in the leaving scene's
// own width and height, and y grows downwards, so a slide to the top ends at -h.
INSTANTIATE_TEST_SUITE_P(
    Transitions, TransitionTest,
    ::testing::Values(TransitionCase{"changeNow",
                                     {},
                                     0,
                                     [](const Scene& a, const Scene& b, double, double) {
                                       EXPECT_FALSE(a.isVisible());
                                       expectShown(b);
                                     }},
                      TransitionCase{"popIn",
                                     {},
                                     0.4,
                                     [](const Scene& a, const Scene& b, double, double) {
                                       expectShown(a);  // the covered scene stays drawn, untouched
                                       expectShown(b);
                                     }},
                      TransitionCase{"popIn", 1.0, 1.0,
                                     [](const Scene&, const Scene& b, double, double) { expectShown(b); }},
                      TransitionCase{"fade",
                                     {},
                                     0.8,
                                     [](const Scene& a, const Scene& b, double, double) {
                                       EXPECT_FALSE(a.isVisible());
                                       EXPECT_EQ(a.getColor(), kClear);
                                       expectShown(b);
                                     }},
                      TransitionCase{"crossFade", 0.5, 0.5,
                                     [](const Scene& a, const Scene& b, double, double) {
                                       EXPECT_FALSE(a.isVisible());
                                       EXPECT_EQ(a.getColor(), kClear);
                                       expectShown(b);
                                     }},
                      TransitionCase{"slideToLeft",
                                     {},
                                     0.4,
                                     [](const Scene& a, const Scene& b, double w, double) {
                                       expectHiddenAt(a, -w, 0);
                                       expectShown(b);
                                     }},
                      TransitionCase{"slideToRight",
                                     {},
                                     0.4,
                                     [](const Scene& a, const Scene& b, double w, double) {
                                       expectHiddenAt(a, w, 0);
                                       expectShown(b);
                                     }},
                      TransitionCase{"slideToTop",
                                     {},
                                     0.4,
                                     [](const Scene& a, const Scene& b, double, double h) {
                                       expectHiddenAt(a, 0, -h);
                                       expectShown(b);
                                     }},
                      TransitionCase{"slideToBottom",
                                     {},
                                     0.4,
                                     [](const Scene& a, const Scene& b, double, double h) {
                                       expectHiddenAt(a, 0, h);
                                       expectShown(b);
                                     }}),
    [](const auto& info) { return std::string(info.param.name) + (info.param.sec ? "WithSec" : ""); });

using SceneAnimationsTest = SceneFixture;

// The closed scene keeps the look the animation ended with and is not set back to rest, while the
// revealed one must be at rest. The default of 0.4 s gives 24 steps, plus the one that starts the
// coroutine.
TEST_F(SceneAnimationsTest, PopOutLeavesTheClosedSceneHiddenTransparentAndHalfSize) {
  auto a = manager.openScene("A");
  auto b = manager.openScene("B");
  ParamTable p;
  p.set("animation", "popOut");
  manager.closeScene(std::move(p));
  EXPECT_TRUE(manager.isTransitioning());
  const int steps = stepUntilIdle();
  EXPECT_EQ(steps, 24 + 1);
  EXPECT_FALSE(b->isVisible());
  EXPECT_EQ(b->getColor(), kClear);
  EXPECT_EQ(b->getScl(), (engine::Vec2{0.5, 0.5}));
  EXPECT_TRUE(b->isDestroyed());
  expectShown(*a);
}

// The default counts per stage. Set to 1 s, popIn takes 60 steps, while fade has two stages and
// takes 120, each with one more step to start.
TEST_F(SceneAnimationsTest, DefaultSecondSetsEveryTransitionWithoutSec) {
  manager.sceneAnimations().setDefaultSecond(1);
  manager.openScene("A");
  ParamTable pop;
  pop.set("animation", "popIn");
  manager.openScene("B", std::move(pop));
  int steps = stepUntilIdle();
  EXPECT_EQ(steps, 60 + 1);

  ParamTable fade;
  fade.set("animation", "fade");
  manager.openNextScene("C", std::move(fade));
  steps = stepUntilIdle();
  EXPECT_EQ(steps, 120 + 1);
}

TEST_F(SceneAnimationsTest, PopInShowsTheNewSceneSmallAndClearFromTheFirstFrame) {
  engine::RenderTable target;
  // The target is attached before any scene opens, so the table the manager builds can be rendered
  // below.
  manager.setRenderTarget(&target);
  auto a = manager.openScene("A");
  ParamTable p;
  p.set("animation", "popIn");
  auto dialog = manager.openScene("scripts/dialog", std::move(p));
  auto layer = cv::Layer::create(fw);
  layer->setScene(dialog);
  auto board = cv::Graphics::create(fw);
  board->setSize(200, 100);
  board->fillRect();
  board->setLayer(layer);
  // No step has run yet: the start look is set inside openScene itself. Were it left to the
  // animation's first run, the dialog could be drawn once at full size.
  EXPECT_EQ(dialog->getColor(), kClear);
  EXPECT_EQ(dialog->getScl(), (engine::Vec2{0.5, 0.5}));

  t.step();
  engine::RecordingRenderer renderer;
  renderer.beginFrame({});
  target.render(renderer);
  const engine::DrawCommand* drawn = nullptr;
  // The draw is found by the address of the drawing it came from, since other things may be drawn
  // in the same frame.
  for (const auto& d : renderer.draws())
    if (d.prop == board.get()) drawn = &d;
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->color.a, 0.0f);
  float minX = 1e9f, maxX = -1e9f;
  // The width is taken from the final vertices, so it shows whether the scene's scale of 0.5
  // really reaches its layers and their drawings.
  for (const auto& v : drawn->vertices) {
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
  }
  EXPECT_NEAR(maxX - minX, 100, 1);  // half of its 200 pixels

  // Halfway the covered scene is still untouched.
  t.step(12);
  ASSERT_TRUE(manager.isTransitioning());
  EXPECT_GT(dialog->getColor().a, 0.0f);
  EXPECT_LT(dialog->getColor().a, 1.0f);
  expectShown(*a);
}

TEST_F(SceneAnimationsTest, ASlideWithoutACurrentSceneChangesAtOnce) {
  ParamTable p;
  p.set("animation", "slideToLeft");
  auto a = manager.openScene("A", std::move(p));
  // Checked before any step: with no scene to push away, the new one stands at its resting place
  // from the start and does not slide in.
  expectShown(*a);
  EXPECT_LE(stepUntilIdle(), 2);
  EXPECT_EQ(manager.getCurrentScene(), a);
}

TEST_F(SceneAnimationsTest, RemoveDimmedLayerClearsOnlyTheNamedChild) {
  // A null scene is accepted and does nothing.
  cv::SceneAnimations::removeDimmedLayer(nullptr);
  auto a = manager.openScene("A");
  auto dim = cv::Layer::create(fw);
  dim->setName(cv::SceneAnimations::POPUP_LAYER);
  dim->setColor(0, 0, 0, 0.5f);
  auto other = cv::Layer::create(fw);
  // The other layer joins the scene first, so the dim layer has to be found by its name and not by
  // being the first child.
  other->setScene(a);
  dim->setScene(a);
  manager.openScene("B");
  manager.closeScene();  // no transition: the revealed scene's dim layer is cleared
  EXPECT_EQ(dim->getColor(), kClear);
  EXPECT_EQ(other->getColor(), kFull);
}

}  // namespace
