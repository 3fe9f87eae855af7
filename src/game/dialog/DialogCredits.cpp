// The about dialog: the credits in a scroll window, with links that open their address.
#include <algorithm>
#include <string>

#include "cv/core/Framework.h"
#include "cv/display/Group.h"
#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "cv/gui/Scroller.h"
#include "cv/gui/View.h"
#include "cv/layout/VBoxLayout.h"
#include "cv/manager/SceneManager.h"
#include "engine/gfx/Layer.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/atlas/AtlasSets.h"
#include "game/delegate/AppDelegate.h"
#include "game/dialog/DialogConstants.h"
#include "game/dialog/DialogScene.h"
#include "game/dialogkit/DialogKit.h"
#include "vnk/VNK.h"

namespace game {

using namespace game::dialog;

namespace {

constexpr const char* kCaptionColour = "fd7f3a";
constexpr const char* kAddressColour = "12635f";
// The engine's credit, logo and site, and the line of thanks: values of this build.
constexpr const char* kEngineLogo = pictures::kEngineLogo;
constexpr const char* kEngineUrl = "https://www.libsdl.org/";
constexpr const char* kThanksLine = "Special thanks to Rowan Hale for giving the game its name.";

// The about dialog's scroll window of the view class: its size in world units and its offset
// in view pixels. A class missing from the table takes the 1024x768 row.
struct CreditsWindow {
  double width, height, offsetX, offsetY;
};
CreditsWindow creditsWindowOf(const vnk::VNK& v) {
  if (v.isGfx_3_2_320() || v.isGfx_3_2_640()) return {330, 270, 75, 36};
  if (v.isGfx_16_9_640()) return {330, 270, 119, 36};
  if (v.isGfx_16_9_720() || v.isGfx_16_9_1440()) return {660, 540, 310, 110};
  if (v.isGfx_16_10_800() || v.isGfx_16_10_1600()) return {660, 540, 310, 150};
  return {660, 540, 182, 130};
}

}  // namespace

DialogScene::DialogPtr DialogScene::createCreditsDialog(const std::shared_ptr<DialogRequest>& params) {
  params->title = "About Us";
  DialogPtr d = newDialog(params, false);
  cv::Framework& fw = s_.framework;
  const vnk::VNK& v = s_.profile;
  const CreditsWindow win = creditsWindowOf(v);
  const double toPixels = v.getScaleX() * v.GLOBAL_SCALE_X();

  // The list draws on a layer of its own, whose viewport is exactly the window.
  cv::ViewDef viewDef;
  viewDef.scene = std::static_pointer_cast<cv::Group>(getScene());
  d->view = cv::View::create(fw, viewDef);
  listLayer_ = d->view->getOwnLayer();
  listLayer_->setSize(win.width / toPixels, win.height / (v.getScaleY() * v.GLOBAL_SCALE_Y()), true);
  // The viewport's own pixel rectangle sits at the window offset (the layer's offset would move
  // its origin instead); the offset is converted as the size is, by the view-to-screen scale and
  // the global scale, so the window lands on the board at the half-scale classes too.
  const double toPixelsY = v.getScaleY() * v.GLOBAL_SCALE_Y();
  listLayer_->engineLayer()->setViewportRect(
      {static_cast<int>(win.offsetX / toPixels), static_cast<int>(win.offsetY / toPixelsY),
       static_cast<int>(win.width / toPixels), static_cast<int>(win.height / toPixelsY)});
  listLayer_->fixScale(true);
  d->view->setSize(win.width, win.height);

  // A line of the list font is taller than its point size.
  const double lineHeight = 1.4 * kit_->a(DIALOG_TEXT_FONT_SIZE);
  const double width = d->basicDialog.textWidth;
  auto text = [&](const std::string& s, double lines, engine::Color colour) {
    DialogKit::Text t;
    t.text = s;
    t.size = DIALOG_TEXT_FONT_SIZE;
    t.color = colour;
    t.box = {width, lines * lineHeight};
    t.alignV = engine::TextBox::VAlign::Top;
    t.font = DIALOG_TEXT_FONT;
    auto l = kit_->label(t, {0, 0});
    l->setLayer(listLayer_);
    return l;
  };
  std::vector<std::shared_ptr<cv::DisplayObject>> entries;
  // The list's height: the entries follow one another without a gap.
  double listHeight = 0;
  std::vector<std::shared_ptr<cv::Button2>> links;
  std::weak_ptr<DialogScene> weak = weak_from_this();
  auto link = [&](const std::string& caption, const std::string& shown, const std::string& url, double lines) {
    // Every line carries its own colour; the label itself stays white, since the label's colour
    // tints its inline colours and would turn the caption and the address brown and teal-black.
    auto label =
        text("<c:" + std::string(kCaptionColour) + ">" + caption + "</c>\n<c:" + kAddressColour + ">" + shown + "</c>",
             lines, engine::Color{1, 1, 1, 1});
    cv::Button2Def def;
    def.layer = listLayer_;
    def.image = label;
    def.autoPlayButtonSound = false;
    def.onClick = [weak, url](cv::Event&) {
      if (auto self = weak.lock()) self->onCreditsUrlClick(url);
    };
    auto b = cv::Button2::create(fw, def);
    b->setSize(width, lines * lineHeight);
    entries.push_back(b);
    links.push_back(b);
    listHeight += lines * lineHeight;
  };
  const AppDelegate* app = s_.appDelegate;
  const std::string makerUrl = app ? app->varnokeUrl() : "";
  auto addText = [&](const std::string& s, double lines) {
    entries.push_back(text(s, lines, DIALOG_TEXT_COLOR));
    listHeight += lines * lineHeight;
  };
  addText("Varnoke are a small group of independant developers who love making fun games.", 4);
  link("Our Website", makerUrl, makerUrl, 3);
  link("Find us on Facebook", app ? app->fbUrl() : "", app ? app->fbUrl() : "", 3);
  link("Follow us on Twitter", app ? app->twitterUrl() : "", app ? app->twitterUrl() : "", 3);
  link(std::string("Like ") + AppDelegate::name, app ? app->getFBUrlText() : "", app ? app->getFBUrl() : "", 3);
  addText("Thanks for playing!", 2);
  addText(kThanksLine, 3.5);
  auto logo = cv::Sprite::create(fw, kEngineLogo);
  if (logo->getWidth() > 0) {
    const double k = 0.6 * win.width * (v.isAndroidDownscale() ? 1.0 : v.GLOBAL_SCALE_X()) / logo->getWidth();
    logo->setScl(k, k);
    listHeight += logo->getHeight() * k;
  }
  logo->setLayer(listLayer_);
  entries.push_back(logo);
  link("Made with SDL and Box2D",
       std::string(kEngineUrl) + "\nSDL (c) Sam Lantinga and contributors\nBox2D (c) Erin Catto", kEngineUrl, 5);

  cv::BoxLayoutDef layoutDef;
  layoutDef.horizontalAlign = engine::TextBox::Align::Center;
  layoutDef.verticalAlign = engine::TextBox::VAlign::Top;
  layoutDef.horizontalGap = 20;
  layoutDef.verticalGap = 0;
  // A layout of the window's size places its entries around the layer's centre.
  layoutDef.w = win.width;
  layoutDef.h = win.height;
  cv::ScrollerDef scrollerDef;
  scrollerDef.hScrollEnabled = false;
  scrollerDef.vScrollEnabled = true;
  scrollerDef.layout = cv::VBoxLayout::create(layoutDef);
  // Sized here from its entries, so the layout never resizes it while it validates.
  scrollerDef.autoResizing = false;
  scrollerDef.size = engine::Vec2{win.width, std::max(win.height, listHeight)};
  scrollerDef.children = entries;
  scrollerDef.parent = d->view;
  auto scroller = cv::Scroller::create(fw, scrollerDef);
  for (auto& b : links) b->container = scroller;
  scroller->updateComponent();
  d->view->updateComponent();
  fw.sceneManager.addFrontLayer(listLayer_);
  return d;
}

void DialogScene::onCreditsUrlClick(const std::string& url) {
  if (s_.playButtonSound) s_.playButtonSound();
  if (s_.appDelegate && !url.empty()) (void)s_.appDelegate->openUrl(url);
}

}  // namespace game
