/*
 * Checks the HUD on its own: where its title menu and bar sit for two screen sizes, what they
 * show, which actions their buttons call and how they are rebuilt. HudWorld puts a second Hud on a
 * layer of its own, runs init and then createHUD, and leaves it with the title menu showing and
 * the bar hidden. Tests then call the Hud and read back texts, positions, colours and layer
 * membership from its elements. Each createHUD replaces those elements, so a handle taken before
 * it refers to the old ones.
 */
#include "game/hud/Hud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "engine/gfx/Layer.h"
#include "game/flow/FlowWorld.h"
#include "game/hud/WindReading.h"

namespace {

using flowtest::FlowWorld;

// Adds a separate Hud to the world because FlowWorld's own one belongs to the game handler and is
// fixed to the version with the no-ads button. The elements under test are alone on their layer,
// so its props can be counted.
struct HudWorld : FlowWorld {
  // The FlowWorld constructor has finished by the time hudUnderTest is built, so vnk already holds
  // the profile for this screen size.
  HudWorld(int w, int h, bool deluxe = false) : FlowWorld(w, h), hudUnderTest(*fw, *sets, vnk, deluxe) {
    layer = cv::Layer::create(*fw);
    hudUnderTest.init(layer);
    hudUnderTest.createHUD();
  }
  bool onLayer(const std::shared_ptr<cv::DisplayObject>& o) const {
    // A button is not looked up on the layer itself; its image is what the layer holds. Other
    // elements are looked up directly.
    if (auto b = std::dynamic_pointer_cast<cv::Button2>(o)) return layer->engineLayer()->contains(*b->image);
    return layer->engineLayer()->contains(*o);
  }
  game::Hud hudUnderTest;
  std::shared_ptr<cv::Layer> layer;
};

struct PositionCase {
  const char* name;
  int width, height;
  // Positions are measured from the centre of the view with y growing downwards: at 1024x768 the
  // view reaches from -384 to 384, so the pause button at y -334 is 50 below the top edge.
  engine::Vec2 option, facebook, noAds, levelIcon, scoreText, shootTimeText, windDirection, windText, pause;
};
// The case prints as its name in test listings.
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class HudPositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(HudPositions, ElementsSitAtTheirPlacesForTheViewClass) {
  const PositionCase& c = GetParam();
  HudWorld w(c.width, c.height);
  const auto& m = w.hudUnderTest.titleMenu();
  const auto& b = w.hudUnderTest.bar();
  EXPECT_EQ(m.playButton->getPos(), (engine::Vec2{0, 0}));
  EXPECT_EQ(m.optionButton->getPos(), c.option);
  EXPECT_EQ(m.facebookButton->getPos(), c.facebook);
  EXPECT_EQ(m.noAdsButton->getPos(), c.noAds);
  EXPECT_EQ(b.levelIcon->getPos(), c.levelIcon);
  EXPECT_EQ(b.scoreText->getPos(), c.scoreText);
  EXPECT_EQ(b.shootTimeText->getPos(), c.shootTimeText);
  EXPECT_EQ(b.windDirection->getPos(), c.windDirection);
  EXPECT_EQ(b.windText->getPos(), c.windText);
  EXPECT_EQ(w.hudUnderTest.getWindTextPos(), c.windText);
  EXPECT_EQ(w.hudUnderTest.getNumberShootsPos(), c.shootTimeText);
  EXPECT_EQ(b.pauseButton->getPos(), c.pause);
  // The game's name hangs from the view's top edge.
  const double halfH = c.height == 768 ? 384 : 160;
  // The bounds are those of the unscaled title, so they are multiplied by its scale before they
  // are added to its position.
  const auto title = m.gameTitle->getBounds();
  ASSERT_TRUE(title);
  const double sy = m.gameTitle->getScl().y;
  // A negative y scale would swap the two edges, so the smaller product is taken as the top
  // whichever sign the scale has.
  EXPECT_NEAR(m.gameTitle->getPos().y + std::min(title->yMin * sy, title->yMax * sy), -halfH, 1e-9);
}

// Margins from the edges halve with the view: the option button sits 50 in from the right at
// 1024x768 (512 - 50 = 462) and 25 in at 960x640 (240 - 25 = 215). The wind arrow would halve to
// (0, -85), and its shift of (60, -30) gives (60, -115).
INSTANTIATE_TEST_SUITE_P(ViewClasses, HudPositions,
                         ::testing::Values(PositionCase{"w1024x768",
                                                        1024,
                                                        768,
                                                        {462, 334},
                                                        {-462, 174},
                                                        {0, 324},
                                                        {-452, -324},
                                                        {-172, -322},
                                                        {387, -334},
                                                        {0, -234},
                                                        {0, -184},
                                                        {462, -334}},
                                           // 960x640 shows a 480x320 world: design values halve, the wind shifts.
                                           PositionCase{"w960x640",
                                                        960,
                                                        640,
                                                        {215, 135},
                                                        {-215, 55},
                                                        {0, 130},
                                                        {-210, -130},
                                                        {-70, -129},
                                                        {177.5, -135},
                                                        {60, -115},
                                                        {60, -90},
                                                        {215, -135}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bar is filled with other values and the menu hidden first, so that the second createHUD has
// something to reset. The figures go back to 0, except the wind, which starts at 1.
TEST(Hud, CreateHudShowsTheMenuResetsTheBarAndDisposesTheOldElements) {
  HudWorld w(1024, 768);
  game::Hud& hud = w.hudUnderTest;
  EXPECT_TRUE(hud.isShowingMenu());
  EXPECT_FALSE(hud.isBarShowing());
  hud.hideMenu();
  hud.show();
  hud.updateScoreText(17);
  hud.updateShootTime(4);
  hud.updateLevelText(9);
  hud.updateWindDirectionArrow(45, 1.41);
  // These handles keep the old buttons alive past createHUD, so the layer can still be asked about
  // them.
  const auto oldPause = hud.bar().pauseButton;
  const auto oldPlay = hud.titleMenu().playButton;

  hud.createHUD();
  EXPECT_TRUE(hud.isShowingMenu());
  EXPECT_EQ(hud.bar().scoreText->getText(), "0");
  EXPECT_EQ(hud.bar().shootTimeText->getText(), "0");
  EXPECT_EQ(hud.bar().levelText->getText(), "0");
  EXPECT_EQ(hud.bar().windText->getText(), "1");
  EXPECT_FALSE(hud.bar().pauseButton->isVisible());
  // The earlier elements are off the layer and nothing picks them.
  EXPECT_FALSE(w.layer->engineLayer()->contains(*oldPause->image));
  EXPECT_FALSE(w.layer->engineLayer()->contains(*oldPlay->image));
  EXPECT_NE(hud.titleMenu().playButton, oldPlay);
  EXPECT_TRUE(w.onLayer(hud.titleMenu().playButton));
  // Removed props can leave null slots in the layer's list, so only the filled ones are counted. A
  // match with a layer built once means that the rebuild left nothing of the first set behind.
  std::size_t live = 0;
  for (const auto& p : w.layer->engineLayer()->props()) live += p != nullptr;
  HudWorld fresh(1024, 768);
  EXPECT_EQ(live, fresh.layer->engineLayer()->props().size());
}

TEST(Hud, HiddenBarIsNotPickedWhereThePauseButtonSits) {
  HudWorld w(1024, 768);
  // The position can be read while the bar is hidden, as the button exists from createHUD on and
  // is merely invisible. The same point is picked before and after show, so visibility alone makes
  // the difference.
  const engine::Vec2 at = w.hudUnderTest.bar().pauseButton->getPos();
  EXPECT_EQ(w.layer->engineLayer()->pickProp(at), nullptr);
  w.hudUnderTest.show();
  EXPECT_NE(w.layer->engineLayer()->pickProp(at), nullptr);
}

// The deluxe version creates no such button and leaves its handle null. buttons() must leave it
// out too, because the loops below use each entry through onLayer.
TEST(Hud, DeluxeHasNoNoAdsButtonAndTheMenuTogglesWithoutIt) {
  HudWorld free(1024, 768, false);
  HudWorld deluxe(1024, 768, true);
  EXPECT_NE(free.hudUnderTest.titleMenu().noAdsButton, nullptr);
  EXPECT_EQ(deluxe.hudUnderTest.titleMenu().noAdsButton, nullptr);
  EXPECT_EQ(deluxe.hudUnderTest.titleMenu().buttons().size(), 7u);
  deluxe.hudUnderTest.hideMenu();
  EXPECT_FALSE(deluxe.hudUnderTest.isShowingMenu());
  for (const auto& b : deluxe.hudUnderTest.titleMenu().buttons()) EXPECT_FALSE(deluxe.onLayer(b));
  EXPECT_FALSE(deluxe.onLayer(deluxe.hudUnderTest.titleMenu().gameTitle));
  deluxe.hudUnderTest.showMenu();
  for (const auto& b : deluxe.hudUnderTest.titleMenu().buttons()) EXPECT_TRUE(deluxe.onLayer(b));
}

struct WindCase {
  const char* name;
  double x, y, degrees;
  const char* text;
};
// The case prints as its name in test listings.
void PrintTo(const WindCase& c, std::ostream* os) { *os << c.name; }

// Each case goes through the whole path from the wind's components to the HUD: windReading yields
// an angle and a strength, and the bar turns them into the arrow's rotation and a text.
class WindTable : public ::testing::TestWithParam<WindCase> {};

TEST_P(WindTable, ArrowTurnsToTheWindAndTheStrengthReadsInTwoDecimals) {
  const WindCase& c = GetParam();
  const game::WindReading r = game::windReading(c.x, c.y);
  EXPECT_NEAR(r.degrees, c.degrees, 1e-9);
  HudWorld w(1024, 768);
  w.hudUnderTest.updateWindDirectionArrow(r.degrees, r.strength);
  EXPECT_NEAR(w.hudUnderTest.bar().windDirection->getRot(), c.degrees, 1e-9);
  EXPECT_EQ(w.hudUnderTest.bar().windText->getText(), c.text);
  // A calm shows the figure alone: the arrow, which would point along +x, fades out.
  EXPECT_FLOAT_EQ(w.hudUnderTest.bar().windDirection->getColor().a, std::string(c.text) == "0" ? 0.0f : 1.0f);
  // The outline is made of further labels behind the figure; one that kept an old text would show
  // as a blur around the new one.
  for (const auto& rim : w.hudUnderTest.bar().windOutline) EXPECT_EQ(rim->getText(), c.text);
}

// The angle runs from +x towards +y, which points down, so wind straight up reads -90. The
// strength is the length of the vector: (1, 1) gives 1.414, cut to 1.41, while 3 and 2.5 show no
// trailing zeros.
INSTANTIATE_TEST_SUITE_P(Winds, WindTable,
                         ::testing::Values(WindCase{"along_x", 3, 0, 0, "3"}, WindCase{"up", 0, -2.5, -90, "2.5"},
                                           WindCase{"diagonal", 1, 1, 45, "1.41"}, WindCase{"calm", 0, 0, 0, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Clicks are sent as events to the buttons, so this covers the wiring between button and action as
// well as the actions. An action left unset must be skipped, since calling an empty std::function
// throws.
TEST(Hud, ButtonsCallTheirActions) {
  HudWorld w(1024, 768);
  std::vector<std::string> called;
  game::HudActions a;
  a.play = [&] { called.push_back("play"); };
  a.noAds = [&] { called.push_back("noAds"); };
  a.pause = [&] { called.push_back("pause"); };
  w.hudUnderTest.setActions(a);
  w.hudUnderTest.titleMenu().playButton->dispatchEvent(cv::Event::CLICK);
  w.hudUnderTest.titleMenu().noAdsButton->dispatchEvent(cv::Event::CLICK);
  w.hudUnderTest.bar().pauseButton->dispatchEvent(cv::Event::CLICK);
  w.hudUnderTest.titleMenu().creditButton->dispatchEvent(cv::Event::CLICK);  // no action: nothing
  EXPECT_EQ(called, (std::vector<std::string>{"play", "noAds", "pause"}));
  w.hudUnderTest.onPauseBtnClick();
  EXPECT_EQ(called.back(), "pause");
}

struct NoticeCase {
  const char* name;
  // A pointer to a member function, so one test body can serve both notices.
  void (game::Hud::*display)();
  const char* text;
};
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }
class HudNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(HudNotice, ShowsInBlackAndFadesOutOverASecond) {
  HudWorld w(1024, 768);
  const auto& label = w.hudUnderTest.bar().notificationText;
  EXPECT_EQ(label->getColor().a, 0.0f) << "transparent until shown";
  (w.hudUnderTest.*GetParam().display)();
  EXPECT_EQ(label->getText(), GetParam().text);
  EXPECT_EQ(label->getColor().a, 1.0f);
  // Half of the 60 steps in a second, so an even fade has reached about 0.5; the tolerance allows
  // for a step or two of difference.
  w.step(30);
  EXPECT_NEAR(label->getColor().a, 0.5, 0.05);
  // 62 steps in all, two more than the second needs, so the fade has surely ended at exactly 0.
  w.step(32);
  EXPECT_EQ(label->getColor().a, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Texts, HudNotice,
                         ::testing::Values(NoticeCase{"LevelUp", &game::Hud::displayLevelUpText, "Level Up!"},
                                           NoticeCase{"Gameover", &game::Hud::displayGameoverText, "Gameover"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hud, TheLevelSelectorStepsWithinItsLevelsAndPlaysTheChoice) {
  HudWorld w(1024, 768);
  std::vector<int> started;
  game::HudActions a;
  a.newGame = [&](int level) { started.push_back(level); };
  w.hudUnderTest.setActions(a);
  w.hudUnderTest.showLevelSelector();
  // A copy, so the handles stay usable after the selector has been taken down and its own ones
  // emptied.
  const auto sel = w.hudUnderTest.levelSelector();
  ASSERT_TRUE(sel.hint && sel.number && sel.leftArrow && sel.rightArrow && sel.playButton);
  EXPECT_EQ(sel.hint->getText(), "Select level");
  EXPECT_EQ(sel.leftArrow->getPos(), (engine::Vec2{-120, 0}));
  EXPECT_EQ(sel.leftArrow->getRot(), -180);
  EXPECT_EQ(sel.playButton->getPos(), (engine::Vec2{0, 200}));
  EXPECT_TRUE(w.onLayer(sel.playButton));
  sel.leftArrow->dispatchEvent(cv::Event::CLICK);
  EXPECT_EQ(w.hudUnderTest.selectedLevel(), 1) << "not below 1";
  // More clicks than there are levels: from 1 it takes 28 to reach 29, and the other 12 must
  // change nothing.
  for (int i = 0; i < 40; ++i) sel.rightArrow->dispatchEvent(cv::Event::CLICK);
  EXPECT_EQ(w.hudUnderTest.selectedLevel(), game::Hud::kSelectorLastLevel);
  EXPECT_EQ(sel.number->getText(), "29");
  // One step back from the end makes the choice 28, which shows that the clicks beyond the end
  // were not stored up and that play passes on the number selected, counted from 1.
  sel.leftArrow->dispatchEvent(cv::Event::CLICK);
  sel.playButton->dispatchEvent(cv::Event::CLICK);
  EXPECT_EQ(started, std::vector<int>{28});
  EXPECT_FALSE(w.onLayer(sel.playButton)) << "the selector is gone";
  EXPECT_FALSE(w.onLayer(sel.hint));
  // The Hud must drop its own handles too, not just take the elements off the layer.
  EXPECT_FALSE(w.hudUnderTest.levelSelector().number);
}

}  // namespace

// Plays 200 rounds of menu and level on one HUD and compares its drawing order with that of a new
// one. Only the order among the bar's elements is compared, as the priorities themselves may
// differ after so many rebuilds.
TEST(Hud, TheBarDrawsInTheSameOrderAfterAWholeSessionOfMenusAndLevels) {
  // Labels and the pause button sit over the bar's icons however often the player went back to
  // the menu: a long session must not let fresh icons climb over them.
  const auto orderOf = [](HudWorld& w) {
    const auto& b = w.hudUnderTest.bar();
    // The raw pointers last only for this call, while the bar holds its elements. Both HUDs are
    // listed in the same order, so an index means the same element in each.
    const std::vector<const engine::Prop*> bar{b.levelIcon.get(),         b.levelText.get(),     b.scoreIcon.get(),
                                               b.scoreText.get(),         b.shootTimeIcon.get(), b.shootTimeText.get(),
                                               b.windDirection.get(),     b.windShadow.get(),    b.windText.get(),
                                               b.pauseButton->image.get()};
    std::vector<int> order(bar.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts the indices and not the props: priorities 30, 10, 20 would give the order 1, 2, 0. The
    // stable sort leaves equal priorities in list order, so ties cannot make two equal bars
    // differ.
    std::stable_sort(order.begin(), order.end(),
                     [&](int l, int r) { return bar[l]->getPriority() < bar[r]->getPriority(); });
    return order;
  };
  HudWorld fresh(1024, 768);
  HudWorld session(1024, 768);
  for (int round = 0; round < 200; ++round) {
    session.hudUnderTest.hideMenu();
    session.hudUnderTest.show();
    session.hudUnderTest.createHUD();
  }
  // The last round ended with createHUD, which hides the bar again, so both HUDs are brought into
  // the same in-game form before they are compared.
  session.hudUnderTest.hideMenu();
  session.hudUnderTest.show();
  fresh.hudUnderTest.hideMenu();
  fresh.hudUnderTest.show();
  EXPECT_EQ(orderOf(session), orderOf(fresh));
}
