/*
 * Builds sprites, labels and buttons for one dialog layer. The atlas ids are read once, at
 * construction, and kept as copies. The framework, profile and atlas sets are held by reference
 * and must outlive the kit. Places differ by method: sprite adjusts its own, while label and
 * button expect world units, so their callers convert first.
 */
#include "game/dialogkit/DialogKit.h"

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "game/atlas/AtlasSets.h"
#include "vnk/Utilities.h"

namespace game {

DialogKit::DialogKit(cv::Framework& framework, const vnk::VNK& profile, const AtlasSets& atlases,
                     std::shared_ptr<cv::Layer> layer)
    : framework_(framework),
      profile_(profile),
      atlases_(atlases),
      layer_(std::move(layer)),
      dialogAtlas_(atlases.getDialogAssetsId()),
      gameAtlas_(atlases.getGameAssetsId()) {}

double DialogKit::a(double designValue) const { return vnk::iPhoneAdjust(profile(), designValue); }

// Pass the raw design place: on a halved view 300 becomes 150, and an already adjusted 150 would
// end up at 75.
std::shared_ptr<cv::Sprite> DialogKit::sprite(const std::string& frame, const std::string& atlasId,
                                              engine::Vec2 pos) const {
  auto s = atlases_.newSpriteFromSheet(frame, atlasId, layer_);
  const engine::Vec2 p = a(pos);
  s->setPos(p.x, p.y);
  return s;
}

std::shared_ptr<cv::TextLabel> DialogKit::label(const Text& text, engine::Vec2 pos) const {
  auto l = cv::TextLabel::create(framework_, text.text);
  l->setTextSize(a(text.size));
  // An empty name leaves the label with the font it was created with.
  if (!text.font.empty()) l->setFont(text.font);
  l->setSize(text.box.x, text.box.y);
  l->setAlign(text.alignH, text.alignV);
  l->setColor(text.color);
  l->setPos(pos.x, pos.y);
  l->fixScale();
  l->setLayer(layer_);
  return l;
}

std::shared_ptr<cv::Button2> DialogKit::button(const std::string& frame, const std::string& atlasId, engine::Vec2 pos,
                                               std::function<void()> onClick, const Pressed& pressed) const {
  cv::Button2Def def;
  def.layer = layer_;
  def.image = atlases_.newSpriteFromSheet(frame, atlasId);
  // Without a pressed frame the normal one is used again as a second sprite, so the scale and tint
  // change the held look alone. With a frame the scale is ignored, but a tint still applies.
  def.imagePressed = atlases_.newSpriteFromSheet(pressed.frame.value_or(frame), atlasId);
  if (!pressed.frame) def.imagePressed->setScale(pressed.scale, pressed.scale);
  if (pressed.tint) def.imagePressed->setColor(*pressed.tint);
  def.x = pos.x;
  def.y = pos.y;
  // An empty function is not wrapped, since calling it on a click would throw.
  if (onClick) def.onClick = [onClick = std::move(onClick)](cv::Event&) { onClick(); };
  auto b = cv::Button2::create(framework_, def);
  return b;
}

}  // namespace game
