/*
 * Checks the tutorial from its placement arithmetic to its drawn pixels. Table tests cover where
 * text and arrow go and which values a screen size gets. The tutorial tests build a world with the
 * atlas loaded, call init, and then alternate start, which shows a step, with wait, which clears
 * it; suspending and resuming follow another route. The spotlight tests draw the darkening sheet
 * with the real renderer and compare it with its own image and with its factor function.
 */
#include "game/tutorial/Tut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/QuadDeck.h"
#include "game/atlas/AtlasWorld.h"
#include "game/tutorial/SpotlightMask.h"
#include "support/PixelShot.h"
#include "vnk/timer/VNKTimer.h"

namespace {

using game::TutPlacementKind;

using H = engine::TextBox::Align;
using V = engine::TextBox::VAlign;

struct PlacementCase {
  const char* name;
  int w, h;
  TutPlacementKind kind;
  engine::Vec2 text, arrow;  // offsets from the object
  double rot;
  engine::TextBox::Align align1;
  engine::TextBox::VAlign align2;
};
// The case prints as its name in test listings.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class TutPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(TutPlacement, TextAndArrowSitBesideTheLightCircle) {
  const PlacementCase& c = GetParam();
  const vnk::VNK profile = testenv::iosProfile(c.w, c.h);
  const game::TutClassValues v = game::tutClassValues(profile);
  // The object lies away from the origin on both axes, so a result that ignored its position would
  // not match the offsets below.
  const engine::Vec2 object{-300, 200};
  const game::TutPlacement p =
      game::determineTextArrowPos(c.kind, profile, object, 0.5, v.TUT_TEXT_SIZE_X, v.TUT_TEXT_SIZE_Y);
  // A text offset in the table is half the text box plus a gap. For Cannon1024 that is 300 + 84 =
  // 384 across and 100 + 84 = 184 up or down; for Cannon480 the gap halves, giving 175 + 42 = 217
  // and 100 + 42 = 142. The box size comes from the class values and is not halved again.
  EXPECT_NEAR(p.text.x - object.x, c.text.x, 1e-9);
  EXPECT_NEAR(p.text.y - object.y, c.text.y, 1e-9);
  // The arrow offsets halve as a whole on the small screen: 54 becomes 27 and 89 becomes 44.5.
  EXPECT_NEAR(p.arrow.x - object.x, c.arrow.x, 1e-9);
  EXPECT_NEAR(p.arrow.y - object.y, c.arrow.y, 1e-9);
  EXPECT_EQ(p.arrRot, c.rot);
  EXPECT_EQ(p.textAlign1, c.align1);
  EXPECT_EQ(p.textAlign2, c.align2);
}

// 1024x768: light 128, box 600 x 200; 480x320: light 64, box 350 x 200, design lengths halved.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutPlacement,
    ::testing::Values(
        PlacementCase{
            "Cannon1024", 1024, 768, TutPlacementKind::UpRight, {384, -184}, {54, -54}, 135, H::Left, V::Bottom},
        PlacementCase{
            "Target1024", 1024, 768, TutPlacementKind::UpLeft, {-384, -184}, {-54, -54}, 45, H::Right, V::Bottom},
        PlacementCase{"Wind1024", 1024, 768, TutPlacementKind::Down, {0, 234}, {0, 89}, -90, H::Center, V::Top},
        PlacementCase{
            "Launches1024", 1024, 768, TutPlacementKind::DownLeft, {-384, 184}, {-54, 54}, -45, H::Right, V::Top},
        PlacementCase{
            "Cannon480", 480, 320, TutPlacementKind::UpRight, {217, -142}, {27, -27}, 135, H::Left, V::Bottom},
        PlacementCase{"Wind480", 480, 320, TutPlacementKind::Down, {0, 167}, {0, 44.5}, -90, H::Center, V::Top}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClassCase {
  const char* name;
  int w, h;
  game::TutClassValues values;
};
// The case prints as its name in test listings.
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

class TutClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(TutClass, EachClassHasItsRowAndAnUnknownOneTakesThe1024Row) {
  // The 2732 x 2048 profile matches no class and must give the same row as 1024 x 768, so an
  // unfamiliar screen still gets usable values.
  EXPECT_EQ(game::tutClassValues(testenv::iosProfile(GetParam().w, GetParam().h)), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(Classes, TutClass,
                         ::testing::Values(ClassCase{"Pad", 1024, 768, {20, 600, 200, {400, 250}}},
                                           ClassCase{"PadRetina", 2048, 1536, {20, 600, 200, {400, 250}}},
                                           ClassCase{"Phone", 480, 320, {10, 350, 200, {200, 125}}},
                                           ClassCase{"PhoneWide", 1136, 640, {10, 350, 200, {250, 125}}},
                                           ClassCase{"Wide720", 1280, 720, {20, 600, 200, {550, 280}}},
                                           ClassCase{"Wide800", 1280, 800, {20, 600, 200, {550, 300}}},
                                           ClassCase{"NoClass", 2732, 2048, {20, 600, 200, {400, 250}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tutorial on a control layer over the built tutorial atlas (from the resources given).
struct TutWorld : atlastest::AtlasWorld {
  explicit TutWorld(const std::filesystem::path& resources = testenv::resourceDir())
      : AtlasWorld(1024, 768, resources), timer(actions), layer(cv::Layer::create(*fw)) {
    // GoogleTest's fatal assertions cannot be used in a constructor, so a failed load is recorded
    // and the test goes on. The assets are loaded before the tutorial is built from the same sets.
    EXPECT_TRUE(sets->loadTutAssets());
    tut = std::make_unique<game::Tut>(game::Tut::Services{*fw, *sets, vnk, timer});
    places.cannon = {-350, 170};
    places.target = {200, -40};
    places.wind = {0, -234};
    places.numberShoots = {330, -334};
  }
  // The tutorial is destroyed by hand so that it goes before the actions are restored, while its
  // timer and layer still exist. Left to member destruction, it would go after the restore.
  ~TutWorld() {
    tut.reset();
    actions.restore(nullptr);
  }
  // The same layer is passed twice, so whatever the tutorial shows is counted by propsOnLayer. The
  // null game layer means the places are used as they stand.
  void init() { tut->init(layer, layer, 1, places, nullptr); }
  std::size_t propsOnLayer() const { return layer->engineLayer()->props().size(); }

  vnk::VNKTimer timer;
  std::shared_ptr<cv::Layer> layer;
  std::unique_ptr<game::Tut> tut;
  game::TutorialPlaces places;
};

TEST(Tut, FourStepsEachWithOneCircleThenFourTouchesEndIt) {
  TutWorld w;
  w.init();
  EXPECT_EQ(w.tut->getCurrentStep(), game::Tut::STEP_INIT);
  EXPECT_EQ(w.tut->maxStep, 4);
  // Init prepares the steps but shows nothing; the first props appear with start.
  EXPECT_EQ(w.propsOnLayer(), 0u);
  ASSERT_TRUE(w.tut->start());
  // This is the order in which the steps light their places: cannon, target, wind, number of
  // shots.
  const std::vector<engine::Vec2> lit = {w.places.cannon, *w.places.target, w.places.wind, w.places.numberShoots};
  const std::vector<std::string> texts = {game::TUT_TEXT_STEP_1, game::TUT_TEXT_STEP_2, game::TUT_TEXT_STEP_3,
                                          game::TUT_TEXT_STEP_4};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(w.tut->getCurrentStep(), n);
    EXPECT_FALSE(w.tut->waiting);
    ASSERT_EQ(w.tut->pointLights.length(), 1);
    // The tutorial's light list counts from 1 while the vector here counts from 0, so step 1
    // compares index 1 with lit[0].
    EXPECT_EQ((*w.tut->pointLights.objectAtIndex(1))->pos, lit[n - 1]);
    ASSERT_TRUE(w.tut->darkBg && w.tut->text && w.tut->arrow && w.tut->continueHand);
    EXPECT_EQ(w.tut->text->getText(), texts[n - 1]);
    EXPECT_EQ(w.tut->darkBg->lights().size(), 1u);
    // The sheet, the text, the arrow and the tap-to-continue icon.
    EXPECT_EQ(w.propsOnLayer(), 4u);
    // A touch-down through the engine: wait, then start.
    w.tut->wait();
    // Wait has to take down the props and the light of the finished step, or the next step's
    // counts of four props and one light would grow.
    EXPECT_EQ(w.propsOnLayer(), 0u);
    EXPECT_EQ(w.tut->pointLights.length(), 0);
    // Start returns true after steps 1, 2 and 3 because another step follows, and false after step
    // 4, which tells the caller that the tutorial is over.
    EXPECT_EQ(w.tut->start(), n < 4);
  }
  EXPECT_TRUE(w.tut->isMaxStep());
  w.tut->destroy();
  EXPECT_EQ(w.propsOnLayer(), 0u);
  // After destroy a further start is harmless and reports that there is nothing to show.
  EXPECT_FALSE(w.tut->start());
}

TEST(Tut, WithoutItsCirclePictureTheTutorialSaysSoAndStillShowsItsSteps) {
  testenv::TempDir resources;
  // The other resources are still linked in, so the atlas loads as usual and the circle picture is
  // the one thing not found.
  testenv::linkResourcesBut(resources.path(), "images/tutorial/tutorial-circle@2x.png");
  TutWorld w(resources.path());
  w.init();
  ASSERT_TRUE(w.tut->start());
  ASSERT_TRUE(w.tut->darkBg);
  // The light is still registered without its picture, so the step's logic does not depend on the
  // image having loaded.
  EXPECT_EQ(w.tut->darkBg->lights().size(), 1u);
  EXPECT_EQ(w.linesWith("File not found error!: images/tutorial/tutorial-circle@2x.png").size(), 1u);
}

// A step marked to suspend stops the tutorial before the next one; resuming shows the next step
// or the current one again.
TEST(Tut, ASuspendedTutorialResumesOnTheNextOrTheSameStep) {
  TutWorld w;
  w.init();
  // The mark is set after init, because init makes fresh step records. Records count from 0, so
  // info[0] belongs to step 1.
  w.tut->info[0].isSuspended = true;
  ASSERT_TRUE(w.tut->start());
  ASSERT_TRUE(w.tut->isStep1());
  w.tut->wait();
  // A suspended start also returns true: the tutorial is not over, though nothing is shown and the
  // step number stays at 1. Callers need isSuspended to tell this from a step on screen.
  EXPECT_TRUE(w.tut->start());
  EXPECT_TRUE(w.tut->isSuspended);
  EXPECT_TRUE(w.tut->isStep1()) << "suspended before step 2";
  EXPECT_EQ(w.propsOnLayer(), 0u);
  // Resuming clears the suspension and shows step 2 by itself, with no start call in between.
  w.tut->resumeNextTut();
  EXPECT_FALSE(w.tut->isSuspended);
  EXPECT_FALSE(w.tut->waiting);
  EXPECT_TRUE(w.tut->isStep2());
  EXPECT_EQ(w.tut->text->getText(), game::TUT_TEXT_STEP_2);
  EXPECT_EQ(w.propsOnLayer(), 4u);
  w.tut->wait();
  // The step was cleared by wait, and resumeTut puts the same one back without moving the step
  // number.
  w.tut->resumeTut();
  EXPECT_TRUE(w.tut->isStep2()) << "the same step again";
  EXPECT_EQ(w.propsOnLayer(), 4u);
  const std::vector<bool (game::Tut::*)() const> isStep = {&game::Tut::isStep1, &game::Tut::isStep2,
                                                           &game::Tut::isStep3, &game::Tut::isStep4};
  for (int n = 3; n <= 5; ++n) {
    w.tut->resumeNextTut();
    // The calls for n = 3, 4 and 5 should land on steps 3, 4 and 4, since resuming past the end
    // stays on the last step.
    const int expected = std::min(n, 4);
    // Asking the four predicates on each pass shows that exactly one is true, not merely that the
    // expected one is.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ((*w.tut.*isStep[k - 1])(), k == expected) << n << " " << k;
  }
  EXPECT_TRUE(w.tut->isMaxStep()) << "no step after the last";
}

TEST(Tut, StepOneTextAndArrowBesideTheBarrelOn1024) {
  TutWorld w;
  w.init();
  ASSERT_TRUE(w.tut->start());
  // This is the barrel's place plus the Cannon1024 offsets: (-350 + 384, 170 - 184) gives (34,
  // -14), and the arrow lands at (-296, 116).
  EXPECT_EQ(w.tut->text->getPos(), engine::Vec2(-350 + 384, 170 - 184));
  EXPECT_EQ(w.tut->arrow->getPos(), engine::Vec2(-350 + 54, 170 - 54));
  // The sprite is turned 90 degrees further than the placement's angle, so the 135 of the table is
  // drawn as 225.
  EXPECT_EQ(w.tut->arrow->getRot(), 135 + 90);
  EXPECT_EQ(w.tut->continueHand->getPos(), engine::Vec2(400, 250));
  EXPECT_EQ(w.tut->text->getPriority(), 1050);
  EXPECT_EQ(w.tut->arrow->getPriority(), 1049);
}

TEST(Tut, TouchCountsAfterTheDelayAndARebuiltTutorialStartsAfresh) {
  TutWorld w;
  w.init();
  ASSERT_TRUE(w.tut->start());
  // A touch made as the step appears must not count, or the tap that opened it could also dismiss
  // it.
  EXPECT_FALSE(w.tut->isValidTouch(0, 0));
  w.step(16);
  EXPECT_TRUE(w.tut->isValidTouch(0, 0));
  // Shown again after a reset: fresh records, the old step's timer touches nothing.
  w.tut->wait();
  // This starts step 2, whose touch delay is still running when init is called again below.
  ASSERT_TRUE(w.tut->start());
  w.init();
  // Stepping by 30 goes past the 16 that was enough above, so a timer left from the old step would
  // have fired by now.
  w.step(30);
  EXPECT_EQ(w.tut->getCurrentStep(), game::Tut::STEP_INIT);
  ASSERT_TRUE(w.tut->start());
  EXPECT_EQ(w.tut->getCurrentStep(), 1);
  // The record of step 2 is the one the old timer would have opened. It must still refuse touches
  // after the rebuild.
  EXPECT_FALSE(w.tut->info[1].isAllowTouch);
}

TEST(Tut, GameLayerPointsAreTakenThroughTheGameLayersPlacement) {
  TutWorld w;
  auto gameLayer = cv::Layer::create(*w.fw);
  gameLayer->setScl(1.3, 1.3);
  gameLayer->setLoc(-30, -90);
  w.tut->init(w.layer, w.layer, 1, w.places, gameLayer);
  ASSERT_TRUE(w.tut->info[0].lightPos);
  // The point is scaled first and then shifted: x is -350 * 1.3 - 30 = -485 and y is 170 * 1.3 -
  // 90 = 131. Shifting before scaling would give different numbers.
  EXPECT_NEAR(w.tut->info[0].lightPos->x, -350 * 1.3 - 30, 1e-9);
  EXPECT_NEAR(w.tut->info[0].lightPos->y, 170 * 1.3 - 90, 1e-9);
  // The HUD's labels are on the control layer already.
  EXPECT_EQ(*w.tut->info[2].lightPos, w.places.wind);
}

// Drawn with the real renderer over a plain white sheet: 30 % outside the circle, full at its
// centre, the soft edge in between; the same with custom blending or without.
TEST(Spotlight, ThirtyPercentOutsideTheCircleAndFullInside) {
  constexpr int kW = 400, kH = 300;
  testenv::PixelShot shot(kW, kH);
  TutWorld w;
  auto layer = engine::Layer::create(kW, kH);
  auto white = engine::Prop::create();
  auto quad = engine::QuadDeck::create();
  quad->setRect({-kW / 2.0, -kH / 2.0, kW / 2.0, kH / 2.0});
  white->setDeck(quad);
  // The channels differ on purpose: red 0.8 reads back as 204 and blue 1.0 as 255, so a sheet that
  // replaced the colour instead of dimming it would show.
  white->setColor(0.8f, 0.9f, 1.0f, 1.0f);
  layer->insertProp(white);
  auto circle = w.fw->textureManager.request("images/tutorial/tutorial-circle@2x.png").value();
  auto mask = game::SpotlightMask::create({-kW / 2.0, -kH / 2.0, kW / 2.0, kH / 2.0}, circle);
  // The 128 is the circle's full width. That is why a point 58 from the centre is tested as the
  // soft edge and one 90 away as outside.
  mask->setLights({{{60, 20}, 128}});
  layer->insertProp(mask);
  shot.draw({layer.get()});
  const auto at = [&shot](int x, int y, int c) { return shot.at(x, y, c); };
  // The layer has its origin in the middle of the view, while the shot counts pixels from a
  // corner, so half the size is added: (60, 20) becomes pixel (260, 170).
  const int cx = kW / 2 + 60, cy = kH / 2 + 20;
  // Inside: the scene at full brightness.
  EXPECT_NEAR(at(cx, cy, 0), 204, 3);
  EXPECT_NEAR(at(cx, cy, 2), 255, 3);
  // Outside, far and near the corner: 30 %.
  for (const auto& [x, y] : {std::pair{10, 10}, std::pair{kW - 10, kH - 10}, std::pair{cx - 90, cy}}) {
    // The dimmed values are 0.3 * 204 = 61.2 for red and 0.3 * 255 = 76.5 for blue; the margin of
    // 3 absorbs rounding in the drawing.
    EXPECT_NEAR(at(x, y, 0), 0.3 * 204, 3) << x << "," << y;
    EXPECT_NEAR(at(x, y, 2), 0.3 * 255, 3) << x << "," << y;
  }
  // The soft edge lies between.
  const int edge = at(cx + 58, cy, 2);
  EXPECT_GT(edge, 0.3 * 255 - 3);
  EXPECT_LT(edge, 255);
}

// The sheet as drawn over a white field (which shows it as it is) equals its image drawn whole
// over the view as one quad, byte for byte, wherever its lights lie.
TEST(Spotlight, DrawnAsItsWholeImageWouldBe) {
  constexpr int kW = 400, kH = 300;
  testenv::PixelShot shot(kW, kH);
  TutWorld w;
  auto circle = w.fw->textureManager.request("images/tutorial/tutorial-circle@2x.png").value();
  const engine::Rect area{-kW / 2.0, -kH / 2.0, kW / 2.0, kH / 2.0};
  // Each call builds a new layer with the same white field, so two sheets are compared under equal
  // conditions. The pixels are returned by value because the same shot is drawn into twice for one
  // comparison.
  const auto drawn = [&](const std::shared_ptr<engine::Prop>& sheet) {
    auto layer = engine::Layer::create(kW, kH);
    auto white = engine::Prop::create();
    auto field = engine::QuadDeck::create();
    field->setRect(area);
    white->setDeck(field);
    layer->insertProp(white);
    layer->insertProp(sheet);
    shot.draw({layer.get()});
    return shot.pixels;
  };
  using Lights = std::vector<game::SpotlightMask::Light>;
  // The cases are no light, one inside, two that hang over opposite corners, an overlapping pair
  // and a separate pair. The third, for example, reaches from x = -240 to -140 while the view
  // begins at -200.
  const Lights cases[] = {{},
                          {{{60, 20}, 128}},
                          {{{-190, 140}, 100}},
                          {{{190, -140}, 61}},
                          {{{0, 0}, 80}, {{50, 30}, 80}},
                          {{{-120, -90}, 40}, {{130, 100}, 45}}};
  for (const Lights& lights : cases) {
    SCOPED_TRACE(std::to_string(lights.size()) + " lights" +
                 (lights.empty() ? "" : " first at " + std::to_string(lights[0].center.x)));
    auto mask = game::SpotlightMask::create(area, circle);
    mask->setLights(lights);
    auto whole = engine::Prop::create();
    // The comparison sheet borrows the mask's own image and blend mode, so the way of drawing is
    // the one thing that can differ.
    auto deck = engine::QuadDeck::create(mask->image());
    deck->setRect(area);
    whole->setDeck(deck);
    whole->setBlendMode(mask->getBlendMode());
    EXPECT_TRUE(drawn(mask) == drawn(whole));
  }
}

}  // namespace

// The sheet's image holds, at every pixel, the factor at the pixel's centre, wherever the lights
// lie: inside the area, over its edge, overlapping, or of no size.
TEST(Spotlight, EveryPixelOfTheImageIsTheFactorAtItsCentre) {
  TutWorld w;
  std::shared_ptr<engine::Texture> circle =
      w.fw->textureManager.request("images/tutorial/tutorial-circle@2x.png").valueOr(nullptr);
  // A null circle would turn the first half of the test into a repeat of the half without an
  // image, so the test stops here.
  ASSERT_NE(circle, nullptr);
  // The area is not centred on the origin in x, which exposes code that takes the middle of the
  // image for x = 0.
  const engine::Rect area{-101, -75, 99, 75};
  using Lights = std::vector<game::SpotlightMask::Light>;
  const Lights cases[] = {
      {}, {{{10, 5}, 40}}, {{{-95, 70}, 50}}, {{{0, 0}, 60}, {{20, 10}, 60}}, {{{30, -30}, 0}, {{-40, 20}, 33}}};
  // The second pass has no circle image; the image and the factor function must agree there too.
  for (const auto& circleImage : {circle, std::shared_ptr<engine::Texture>()}) {
    for (const Lights& lights : cases) {
      SCOPED_TRACE(std::to_string(lights.size()) + " lights" + (circleImage ? "" : ", no circle image"));
      auto mask = game::SpotlightMask::create(area, circleImage);
      mask->setLights(lights);
      const auto& image = mask->image();
      ASSERT_NE(image, nullptr);
      const int iw = image->width(), ih = image->height();
      // Mismatches are counted so that a broken case reports one number instead of one failure for
      // each pixel.
      int wrong = 0;
      for (int y = 0; y < ih; ++y) {
        for (int x = 0; x < iw; ++x) {
          // Adding 0.5 moves from the pixel's corner to its centre, and dividing by the image size
          // allows an image finer or coarser than the area. If the image were 200 wide, pixel 0
          // would have its centre at x = -100.5.
          const engine::Vec2 p{area.xMin + (x + 0.5) * area.width() / iw, area.yMin + (y + 0.5) * area.height() / ih};
          const auto v = static_cast<std::uint32_t>(std::lround(mask->factorAt(p) * 255));
          // The factor is repeated in the three upper bytes and the lowest byte stays full. A
          // factor of 0.5 gives 127.5, which rounds to 128, so the pixel must be 0x808080FF.
          if (image->pixelAt(x, y) != ((v << 24) | (v << 16) | (v << 8) | 0xFFu)) ++wrong;
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}
