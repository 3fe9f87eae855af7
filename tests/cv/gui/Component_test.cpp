/*
 * Checks the base component: when its display and layout hooks run, how a style is looked up, and
 * how size, enabling, children, listeners, focus and themes behave. The frame tests use a subclass
 * that counts its hook calls; they invalidate it, advance the world with w.step() and compare the
 * counts. A new component starts out invalid, so its first frame already accounts for one call of
 * each hook. Each fixture test has a world of its own, so a theme or focus set in one does not
 * reach another.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "WidgetFixture.h"
#include "cv/factory/WidgetTableAdapters.h"
#include "cv/core/Assert.h"
#include "cv/display/Graphics.h"
#include "cv/gui/Component.h"
#include "cv/manager/FocusManager.h"

using cv::Component;
using cv::Value;

namespace {

// Counts the hook calls; may raise one more invalidation from inside a hook.
class Counting : public Component {
public:
  explicit Counting(cv::Framework& fw) : Component(fw) {}
  static std::shared_ptr<Counting> create(cv::Framework& fw) { return make<Counting>(fw, cv::ComponentDef{}); }
  int displays = 0, layouts = 0;
  bool relayoutOnce = false, redisplayFromLayout = false;

protected:
  void updateDisplay() override { ++displays; }
  void updateLayout() override {
    ++layouts;
    // The flag is cleared before invalidating, so the hook asks for just one more pass; left set,
    // every layout would request the next.
    if (relayoutOnce) {
      relayoutOnce = false;
      invalidateLayout();
    }
    if (redisplayFromLayout) {
      redisplayFromLayout = false;
      invalidateDisplay();
    }
  }
};

class ComponentTest : public ::testing::Test {
protected:
  cvtest::WidgetWorld w;
  cv::Framework& fw = *w.fw;
};

TEST_F(ComponentTest, ValidationIsCoalescedOncePerFrameOuterAndInnerTogether) {
  auto outer = Counting::create(fw);
  auto inner = Counting::create(fw);
  outer->addChild(inner);
  w.step();
  EXPECT_EQ(outer->displays, 1);
  EXPECT_EQ(inner->displays, 1);
  // Taken as a baseline, so the check below measures only what the inner component's invalidations
  // add to the outer one.
  const int outerLayouts = outer->layouts;

  inner->invalidateLayout();
  inner->invalidateLayout();
  inner->invalidateLayout();
  EXPECT_TRUE(outer->isLayoutInvalid());  // the invalidation climbs to the outer component
  w.step();
  // One call from the first frame and one for the three invalidations together.
  EXPECT_EQ(inner->layouts, 2);
  EXPECT_EQ(outer->layouts, outerLayouts + 1);
  // Invalidating the layout alone must not redraw the display.
  EXPECT_EQ(inner->displays, 1);
  EXPECT_FALSE(inner->isLayoutInvalid());

  // An invalidation raised inside the hook is not lost: it is handled in the next pass (each
  // pass validates a component once per kind, so it always ends).
  inner->relayoutOnce = true;
  inner->invalidateLayout();
  w.step();
  // The hook ran once and invalidated again; the call goes from 3 to 4 only in the following
  // frame, which also clears the flag.
  EXPECT_EQ(inner->layouts, 3);
  EXPECT_TRUE(inner->isLayoutInvalid());
  w.step();
  EXPECT_EQ(inner->layouts, 4);
  EXPECT_FALSE(inner->isLayoutInvalid());

  // A display invalidated during the layout step waits for the next frame.
  inner->redisplayFromLayout = true;
  inner->invalidateLayout();
  w.step();
  EXPECT_EQ(inner->displays, 1);
  EXPECT_TRUE(inner->isDisplayInvalid());
  w.step();
  EXPECT_EQ(inner->displays, 2);

  // A queued component that dies is skipped.
  auto gone = Counting::create(fw);
  // The component is still queued from its construction when its only owner lets go, so the next
  // frame meets an entry whose object is gone.
  gone.reset();
  w.step();
  // The dead entry has to leave the queue as well, or such entries would pile up.
  EXPECT_EQ(fw.layoutManager.layoutQueueSize(), 0u);
}

TEST_F(ComponentTest, UpdateComponentAppliesAtOnceAndTheQueueFindsNothingLeft) {
  auto c = Counting::create(fw);
  c->updateComponent();
  EXPECT_EQ(c->displays, 1);
  EXPECT_EQ(c->layouts, 1);
  // The component was queued when it was built, but updateComponent has already cleared both
  // flags, so the frame calls no hook a second time.
  w.step();
  EXPECT_EQ(c->displays, 1);
  EXPECT_EQ(c->layouts, 1);
  // An ordering by nest level needs a component to compare equal to itself.
  EXPECT_EQ(cv::LayoutManager::compareNestLevel(*c, *c), 0);
}

TEST_F(ComponentTest, QueuedComponentsWaitWhileTheEngineIsPaused) {
  auto c = Counting::create(fw);
  // Taking out the action root stands for the pause. Three frames pass without a hook call, and
  // one frame after the root is put back makes up for them with a single call.
  auto paused = w.actions.swapRoot();
  w.step(3);
  EXPECT_EQ(c->displays, 0);
  w.actions.restore(paused);
  w.step();
  EXPECT_EQ(c->displays, 1);
}

TEST_F(ComponentTest, GetStyleFallsBackFromOwnStylesToThemeStateToThemeNormal) {
  // The disabled table has a textSize but no font. A lookup of the font for "disabled" therefore
  // leaves the own styles, although their normal table has one, and goes on to the theme. The
  // false shows that presence is tested, not truth.
  Component::Styles own{{"normal", {{"font", "Own"}, {"textSize", 30}}}, {"disabled", {{"textSize", false}}}};
  auto c = cv::tables::component(fw, {{"themeName", "Button"}, {"styles", Value::list({Value::opaque(own)})}});
  struct Case {
    const char* name;
    const char* state;
    Value expected;
  } cases[] = {
      {"textColor", "disabled", Value::list({0.5, 0.5, 0.5, 1})},  // theme's disabled value
      {"font", "disabled", "VL-PGothic"},                          // theme's normal: own normal not consulted
      {"font", "normal", "Own"},                                   // own styles win
      {"textSize", "disabled", false},                             // false counts as present
      {"skin", "selected", "skins/button-selected.png"},
      {"skinClass", "over", cv::Theme::NINE_PATCH_CLASS},
      {"nothing", "normal", Value()},
  };
  for (const Case& k : cases)
    EXPECT_EQ(c->getStyle(k.name, std::string(k.state)), k.expected) << k.name << "/" << k.state;
  EXPECT_EQ(c->getStyle("font"), Value("Own"));  // the current state by default

  // Without a theme entry the theme is empty; a component's theme stays when the manager's changes.
  auto plain = Component::create(fw);
  EXPECT_TRUE(plain->getTheme().empty());
  int changes = 0;
  fw.themeManager.addEventListener("themeChanged", [&](cv::Event&) { ++changes; });
  fw.themeManager.setTheme(cv::ThemeTable{});
  // Setting an equal theme again is no change and sends no event, hence one change for two calls.
  fw.themeManager.setTheme(cv::ThemeTable{});
  EXPECT_EQ(changes, 1);
  // The component took its theme when it was built, so it still answers from it after the
  // manager's theme has been emptied.
  EXPECT_EQ(c->getStyle("textColor", std::string("disabled")), Value::list({0.5, 0.5, 0.5, 1}));
  EXPECT_FALSE(fw.themeManager.getComponentTheme("Button").has_value());
}

TEST_F(ComponentTest, SizeStateEnablingAndChildren) {
  auto c = Component::create(fw);
  std::vector<std::string> log;
  for (const char* type : {"resize", "stateChanged", "enabledChanged", "childAdded", "childRemoved"})
    c->addEventListener(type, [&log, type](cv::Event& e) {
      std::string line = type;
      if (e.type() == cv::Event::STATE_CHANGED) line += ":" + e.state;
      if (e.type() == cv::Event::RESIZE)
        line += ":" + std::to_string(int(e.size.newWidth)) + "x" + std::to_string(int(e.size.newHeight));
      log.push_back(line);
    });
  // A negative width is clamped to 0, and the background shape follows the clamped size.
  c->setSize(-5, 10);
  EXPECT_EQ(c->getSize(), (engine::Vec2{0, 10}));
  EXPECT_EQ(c->getBackgroundShape()->getSize(), (engine::Vec2{0, 10}));
  // Same size as after the clamping, so no second resize is logged; the repeated setEnabled(false)
  // below is silent in the same way.
  c->setSize(0, 10);
  c->setEnabled(false);
  c->setEnabled(false);
  EXPECT_EQ(log, (std::vector<std::string>{"resize:0x10", "enabledChanged", "stateChanged:disabled"}));
  // A disabled component ends the touch chain; enabling brings back the switch as it was set.
  EXPECT_FALSE(c->isTouchEnabled());
  c->setEnabled(true);
  EXPECT_TRUE(c->isTouchEnabled());
  // The touch switch is stored apart from the enabled state. Switched off by hand, it must still
  // be off after a round of disabling and enabling.
  c->setTouchEnabled(false);
  c->setEnabled(false);
  c->setEnabled(true);
  EXPECT_FALSE(c->isTouchEnabled());

  log.clear();
  auto child = cv::Graphics::create(fw);
  int added = 0;
  child->addEventListener("added", [&](cv::Event&) { ++added; });
  EXPECT_TRUE(c->addChild(child));
  // A second add of the same child is refused: no second "added" on the child and no second
  // childAdded on the parent.
  EXPECT_FALSE(c->addChild(child));
  EXPECT_EQ(added, 1);
  // The background shape cannot be removed. tryRemoveChild reports this with false, while
  // removeChild leaves it in place without a word, and neither logs a childRemoved.
  EXPECT_FALSE(c->tryRemoveChild(c->getBackgroundShape()));
  c->removeChild(c->getBackgroundShape());
  EXPECT_EQ(c->getChildAt(1), c->getBackgroundShape());
  EXPECT_TRUE(c->tryRemoveChild(child));
  EXPECT_FALSE(c->tryRemoveChild(child));
  EXPECT_EQ(log, (std::vector<std::string>{"childAdded", "childRemoved"}));
}

TEST_F(ComponentTest, ManagedListenersReplaceEachOther) {
  auto c = Component::create(fw);
  std::string calls;
  cv::EventCallback first = [&](cv::Event&) { calls += "1"; };
  cv::EventCallback second = [&](cv::Event&) { calls += "2"; };
  c->setEventListener("click", first);
  // Setting the same callback twice must not stack it, or the first dispatch would already give
  // "11". The replacement then adds only "2", and the null callback removes the listener, so the
  // third dispatch adds nothing.
  c->setEventListener("click", first);
  c->dispatchEvent("click");
  c->setEventListener("click", second);
  c->dispatchEvent("click");
  c->setEventListener("click", nullptr);
  c->dispatchEvent("click");
  EXPECT_EQ(calls, "12");
}

TEST_F(ComponentTest, FocusMovesOnlyBetweenFocusableComponents) {
  auto a = cv::tables::component(fw, {{"focusEnabled", true}});
  auto b = cv::tables::component(fw, {{"focusEnabled", true}});
  auto locked = Component::create(fw);
  std::string log;
  a->addEventListener("focusIn", [&](cv::Event&) { log += "a+"; });
  a->addEventListener("focusOut", [&](cv::Event&) { log += "a-"; });
  b->addEventListener("focusIn", [&](cv::Event&) { log += "b+"; });
  a->setFocus();
  locked->setFocus(true);  // its focus is not enabled: nothing changes
  EXPECT_TRUE(a->isFocus());
  b->setFocus(false);  // b does not hold the focus, so the focus stays with a
  EXPECT_TRUE(a->isFocus());
  a->setFocus(false);
  EXPECT_EQ(fw.focusManager.getFocus(), nullptr);
  b->setFocus();
  // Taking away the ability to hold the focus also takes the focus from its holder. The log shows
  // no entry for this because b has no focusOut listener.
  b->setFocusEnabled(false);
  EXPECT_EQ(fw.focusManager.getFocus(), nullptr);
  EXPECT_EQ(log, "a+a-b+");
}

// A theme file is read as data: the components built after it take its styles.
TEST_F(ComponentTest, SetThemeWithAFileNameReadsTheThemeFromIt) {
  testenv::writeFile(w.dir / "themes/dark.json", R"({"Panel": {"normal": {"backgroundSkin": "skins/dark.png",
      "backgroundSkinClass": "NinePatch", "backgroundColor": [0.1, 0.2, 0.3, 1], "rounded": true}}})");
  int changes = 0;
  fw.themeManager.addEventListener("themeChanged", [&](cv::Event&) { ++changes; });
  auto r = fw.themeManager.setTheme("themes/dark.json");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(changes, 1);
  // The file replaces the whole theme and is not merged into the earlier one, so the Button entry
  // is gone.
  EXPECT_FALSE(fw.themeManager.getComponentTheme("Button").has_value());
  auto c = cv::tables::component(fw, {{"themeName", "Panel"}});
  EXPECT_EQ(c->getStyle("backgroundSkin"), Value("skins/dark.png"));
  // The file has no disabled state for Panel, so the lookup falls back to normal.
  EXPECT_EQ(c->getStyle("backgroundColor", std::string("disabled")), Value::list({0.1, 0.2, 0.3, 1}));
  EXPECT_EQ(c->getStyle("rounded"), Value(true));

  // A theme text that must be refused, and a part of the message that must point to the faulty
  // place. The last one is cut off in mid-JSON and has no such place, so just the file name is
  // expected.
  struct Bad {
    const char* text;
    const char* says;
  };
  const Bad bad[] = {
      {"[1, 2]", "a theme is an object"},
      {R"({"Panel": 3})", "\"Panel\" is not an object of states"},
      {R"({"Panel": {"normal": [1]}})", "Panel.normal is not an object of styles"},
      {R"({"Panel": {"normal": {"backgroundColor": [1, "red"]}}})", "Panel.normal.backgroundColor"},
      {R"({"Panel": {"normal": {"skin": {"run": "code"}}}})", "Panel.normal.skin"},
      {R"({"Panel": )", "themes/bad.json"},
  };
  for (const Bad& b : bad) {
    // Every round overwrites the same file, so each failure has to come from reading it anew.
    testenv::writeFile(w.dir / "themes/bad.json", b.text);
    auto failed = fw.themeManager.setTheme("themes/bad.json");
    // Must stop here on success, since a result without an error has no message to examine below.
    ASSERT_FALSE(failed) << b.text;
    EXPECT_NE(failed.error().find("themes/bad.json"), std::string::npos) << failed.error();
    EXPECT_NE(failed.error().find(b.says), std::string::npos) << failed.error();
  }
  EXPECT_EQ(changes, 1);  // the theme read first stays
  EXPECT_TRUE(fw.themeManager.getComponentTheme("Panel").has_value());
  EXPECT_EQ(fw.themeManager.setTheme("themes/none.json").error(), "File not found error!: themes/none.json");
}

TEST(ThemeTest, TheThemeFontIsShipped) {
  EXPECT_EQ(cv::Theme::fontPath(cv::Theme::DEFAULT_FONT), "fonts/VL-PGothic.ttf");
  // A name that is already a path passes through unchanged; only a bare font name gets the folder
  // and the extension.
  EXPECT_EQ(cv::Theme::fontPath("fonts/other.ttf"), "fonts/other.ttf");
  const std::filesystem::path built = std::filesystem::path(BW_RESOURCE_DIR) / cv::Theme::fontPath("VL-PGothic");
  // A missing folder means the fonts were not built, and the test is skipped; a folder without
  // this font is a failure.
  if (!std::filesystem::exists(built.parent_path())) GTEST_SKIP() << "no built fonts in " << BW_RESOURCE_DIR;
  EXPECT_TRUE(std::filesystem::exists(built));
}

}  // namespace
