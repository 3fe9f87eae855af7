/*
 * Keeps a background skin stretched over the component, taking its look from the styles and its
 * size from resize events.
 */
#include "cv/gui/Panel.h"

#include "cv/display/NinePatch.h"
#include "cv/gui/StyleValue.h"

namespace cv {

Panel::Panel(Framework& framework) : Component(framework) { themeName_ = "Panel"; }

Panel::~Panel() = default;

std::shared_ptr<Panel> Panel::create(Framework& framework, const ComponentDef& def) {
  return make<Panel>(framework, def);
}

void Panel::createChildren() {
  background_ =
      StyleValue::makeSkin(framework(), getStyle("backgroundSkinClass"), getStyle("backgroundSkin").asString());
  addChild(background_);
}

// Refreshes only colour and texture; the size is left to resizeHandler.
void Panel::updateDisplay() {
  background_->setColor(StyleValue::color(getStyle("backgroundColor")));
  background_->setTextureOrLog(getStyle("backgroundSkin").asString());
}

void Panel::resizeHandler(Event& e) {
  // Placed by its centre, so it covers the panel's bounds.
  background_->setSize(e.size.newWidth, e.size.newHeight);
  // A panel of 200 by 80 puts the background's centre at (100, 40).
  background_->setPos(e.size.newWidth / 2, e.size.newHeight / 2);
}

}  // namespace cv
