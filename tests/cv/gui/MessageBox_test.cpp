/*
 * Drives a message box through its whole life by stepping frames of 1/60 s and tapping it, then
 * checks a plain panel's background. BoxWorld builds the box hidden and logs its three messages in
 * the order they arrive, so the tests compare whole sequences. On the shown box a tap first
 * completes a page still being revealed; the next one turns the page or, on the last page, ends
 * the message. Step counts matter: 10 steps after show() land inside the pop-in, 35 land past it.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "cv/display/NinePatch.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/MessageBox.h"
#include "cv/gui/TextSpool.h"
#include "cv/manager/ResourceManager.h"

namespace {

using cv::MessageBox;

struct BoxWorld {
  explicit BoxWorld(const std::string& text, double w = 400, double h = 120) {
    world.fw->resourceManager.addPath(BW_RESOURCE_DIR);
    cv::MessageBoxDef def;
    def.size = engine::Vec2{w, h};
    def.text = text;
    box = MessageBox::create(*world.fw, def);
    for (const char* type : {cv::Event::MESSAGE_SHOW, cv::Event::MESSAGE_END, cv::Event::MESSAGE_HIDE}) {
      // The handlers hold this, so a BoxWorld must stay where it was built; type is captured by
      // value because it changes with each pass.
      box->addEventListener(type, [this, type](cv::Event&) { heard.emplace_back(type); });
    }
    world.step();
  }
  void tap() {
    cv::Event e = cvtest::touch("touchDown", 10, 10);
    box->dispatchEvent(e);
  }
  // Declared before box and so destroyed after it, since the box is made from this world's
  // framework.
  cvtest::WidgetWorld world;
  std::shared_ptr<MessageBox> box;
  std::vector<std::string> heard;
};

TEST(MessageBox, OnePageShowsEndsAndHides) {
  BoxWorld b("Hello there.");
  EXPECT_FALSE(b.box->getVisible());
  EXPECT_EQ(b.box->getAlpha(), 0);
  b.box->show();
  b.box->hide();  // ignored while popping in
  b.world.step(10);
  EXPECT_EQ(b.box->phase(), MessageBox::Phase::PoppingIn);
  EXPECT_EQ(b.box->spooler().revealed(), 0);
  // 35 steps since show(), about 0.58 s: the pop-in is over but the page is still being revealed,
  // which the first tap needs.
  b.world.step(25);
  EXPECT_EQ(b.heard, (std::vector<std::string>{"messageShow"}));
  EXPECT_NEAR(b.box->getAlpha(), 1, 1e-6);
  EXPECT_TRUE(b.box->isBusy());
  b.tap();  // shows the whole page at once
  EXPECT_FALSE(b.box->isBusy());
  EXPECT_EQ(b.box->spooler().revealed(), 12);
  EXPECT_EQ(b.box->label()->getText(), "Hello there.");
  b.tap();
  EXPECT_EQ(b.heard, (std::vector<std::string>{"messageShow", "messageEnd"}));
  b.tap();  // popping out: no second end
  b.world.step(35);
  EXPECT_EQ(b.heard, (std::vector<std::string>{"messageShow", "messageEnd", "messageHide"}));
  EXPECT_FALSE(b.box->getVisible());
}

// A touch while the box pops in is taken as on the shown box: with nothing revealed yet it
// turns to the next page, or on the last page ends the message, whose hide the pop-in ignores.
TEST(MessageBox, ATouchDuringThePopInTurnsThePageOrEndsTheMessage) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
  BoxWorld paged(text, 200, 80);
  paged.box->show();
  paged.world.step(10);
  ASSERT_TRUE(paged.box->more());
  paged.tap();
  EXPECT_EQ(paged.box->phase(), MessageBox::Phase::PoppingIn);
  paged.world.step(25);
  EXPECT_EQ(paged.heard, (std::vector<std::string>{"messageShow"}));
  EXPECT_TRUE(paged.box->isBusy());
  paged.tap();  // the whole page: the second one
  // With position 0, rfind tests just the start of the text: npos means the label no longer begins
  // with the first page.
  EXPECT_EQ(paged.box->label()->getText().rfind("word0 ", 0), std::string::npos) << paged.box->label()->getText();
  EXPECT_FALSE(paged.box->label()->getText().empty());

  BoxWorld one("Hello there.");
  one.box->show();
  one.world.step(10);
  one.tap();
  EXPECT_EQ(one.heard, (std::vector<std::string>{"messageEnd"}));
  EXPECT_EQ(one.box->phase(), MessageBox::Phase::PoppingIn);
  one.world.step(25);
  // The pop-in still runs to its own messageShow, so the box ends up shown with its message
  // already over.
  EXPECT_EQ(one.heard, (std::vector<std::string>{"messageEnd", "messageShow"}));
  EXPECT_EQ(one.box->phase(), MessageBox::Phase::Shown);
}

TEST(MessageBox, RevealRunsAtASteadyRateAndEndsOnItsOwn) {
  BoxWorld b("Hello there.");
  b.box->show();
  b.world.step(35);
  int before = b.box->spooler().revealed();
  b.world.step(12);
  EXPECT_GT(b.box->spooler().revealed(), before);
  b.world.step(60);
  EXPECT_FALSE(b.box->isBusy());
  EXPECT_EQ(b.box->spooler().revealed(), b.box->spooler().pageLength());
}

TEST(MessageBox, LongTextIsPagedAndEveryCharacterIsShownOnce) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
  BoxWorld b(text, 200, 80);
  b.box->show();
  b.world.step(35);
  std::size_t total = 0;
  int pages = 1;
  // Two entries in heard mean messageShow and messageEnd, so the loop stops after the last page;
  // guard keeps a box that never ends from hanging the test.
  for (int guard = 0; guard < 200 && b.heard.size() < 2; ++guard) {
    if (b.box->isBusy()) {
      b.tap();
      total += static_cast<std::size_t>(b.box->spooler().pageLength());
      if (b.box->more()) ++pages;
    }
    b.tap();
  }
  EXPECT_GT(pages, 1);
  // Ten words of 6 characters and thirty of 7, spaces included, make 270; a character lost or
  // repeated between pages would change the sum.
  EXPECT_EQ(total, text.size());
  EXPECT_EQ(b.heard.back(), "messageEnd");
}

TEST(MessageBox, TextStylesAndInset) {
  BoxWorld b("x");
  b.box->setTextColor(1, 0, 0, 1);
  b.box->setTextSize(30);
  b.world.step();
  EXPECT_EQ(b.box->label()->getColor().r, 1);
  EXPECT_EQ(b.box->label()->getColor().g, 0);
  EXPECT_EQ(b.box->label()->getTextSize().first, 30);
  // Default padding: left 20, top 20, right 15, bottom 15.
  EXPECT_DOUBLE_EQ(b.box->label()->getWidth(), 365);
  // The label is placed by its centre: 400 - 20 - 15 leaves 365, and half of that is 182.5.
  EXPECT_DOUBLE_EQ(b.box->label()->getLoc().x, 20 + 182.5);
  EXPECT_DOUBLE_EQ(b.box->background()->getWidth(), 400);
}

}  // namespace

namespace {

TEST(Panel, BackgroundCoversThePanelInItsThemeColour) {
  cvtest::WidgetWorld world;
  world.fw->resourceManager.addPath(BW_RESOURCE_DIR);
  cv::ComponentDef def;
  def.size = engine::Vec2{120, 80};
  auto panel = cv::Panel::create(*world.fw, def);
  world.step();
  EXPECT_DOUBLE_EQ(panel->background()->getWidth(), 120);
  EXPECT_DOUBLE_EQ(panel->background()->getHeight(), 80);
  EXPECT_DOUBLE_EQ(panel->background()->getLoc().x, 60);
  EXPECT_EQ(panel->background()->getTexturePath(), "skins/panel.png");
  panel->setEnabled(false);
  world.step();
  EXPECT_FLOAT_EQ(panel->background()->getColor().r, 0.5f);
}

}  // namespace
