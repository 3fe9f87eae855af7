/*
 * Stretches an image to a requested size by scaling the node while the deck keeps a rectangle of
 * the texture's own size. The user's scale and the size are stored apart, and rescale multiplies
 * them into the node scale after setSize or setScl changes one. Animations act on the node scale
 * directly and leave the stored values alone.
 */
#include "cv/display/NinePatch.h"

#include "cv/core/Assert.h"
#include "cv/display/Animation.h"
#include "engine/gfx/PatchDeck.h"
#include "engine/gfx/Texture.h"

namespace cv {

NinePatch::~NinePatch() = default;

std::shared_ptr<NinePatch> NinePatch::create(Framework& framework, const NinePatchDef& def) {
  return make<NinePatch>(framework, def);
}

std::shared_ptr<NinePatch> NinePatch::create(Framework& framework, const std::string& path) {
  return create(framework, NinePatchDef{path});
}

void NinePatch::init(const NinePatchDef& def) {
  DisplayObject::init();
  deck_ = engine::PatchDeck::create();
  deck_->setUVRect({0, 0, 1, 1});
  setDeck(deck_);
  // Size and scale are reset before the texture is set, because the first texture sizes the patch
  // and a later reset would wipe that size.
  width_ = 0;
  height_ = 0;
  scl_ = {};
  setTextureSource(def.texture);
}

void NinePatch::applyTexture(const std::shared_ptr<engine::Texture>& texture) { deck_->setTexture(texture); }

void NinePatch::setSize(std::optional<double> width, std::optional<double> height) {
  const auto& tex = getTexture();
  require(tex != nullptr, "texture nil value!");
  // The location is read before the rectangle and scale change and put back at the end, so
  // resizing does not move the node.
  const engine::Vec2 pos = getLoc();
  width_ = width.value_or(width_);
  height_ = height.value_or(height_);
  const double tw = tex->width(), th = tex->height();
  // The rectangle is centred on the node's origin: a 64 by 32 texture spans -32 to 32 and -16 to
  // 16.
  deck_->setRect({-tw / 2, -th / 2, tw / 2, th / 2});
  rescale();
  setLoc(pos.x, pos.y, getLocZ());
}

void NinePatch::rescale() {
  const auto& tex = getTexture();
  // Without a usable texture size there is nothing to divide by, so the user's scale is applied
  // alone.
  if (!tex || tex->width() == 0 || tex->height() == 0) {
    setOrignScl(scl_.x, scl_.y, scl_.z);
    return;
  }
  // Width 200 on a texture 50 wide gives 4 at user scale 1, and -4 when flipped.
  setOrignScl(scl_.x * width_ / tex->width(), scl_.y * height_ / tex->height(), scl_.z);
}

void NinePatch::setStretchColumns(double col1, double col2, double col3) {
  deck_->setColumn(0, col1, false);
  deck_->setColumn(1, col2, true);
  deck_->setColumn(2, col3, false);
}

void NinePatch::setStretchRows(double row1, double row2, double row3) {
  deck_->setRow(0, row1, false);
  deck_->setRow(1, row2, true);
  deck_->setRow(2, row3, false);
}

void NinePatch::setScl(double x, double y, std::optional<double> z) {
  scl_ = {x, y, z.value_or(scl_.z)};
  rescale();
}

// The factors apply to the node scale at the time of the call: 4 with factor 0.5 heads for 2.
// Since scl_ is not updated, a later setSize or setScl computes the node scale afresh and discards
// the animated one.
std::shared_ptr<Animation> NinePatch::seekScl(double x, double y, double z, double sec,
                                              std::optional<engine::EaseType> mode) {
  const Scale now = getOrignScl();
  return seekOrignScl(now.x * x, now.y * y, now.z * z, sec, mode);
}

std::shared_ptr<Animation> NinePatch::seekOrignScl(double x, double y, double z, double sec,
                                                   std::optional<engine::EaseType> mode) {
  auto anim = Animation::create(framework(), self(), sec, mode);
  anim->seekScl(x, y, z);
  anim->play();
  return anim;
}

namespace {
const SetterTable<NinePatch>& ninePatchSetters() {
  using Args = std::span<const Value>;
  static const SetterTable<NinePatch> table = [] {
    // Missing arguments take the default: equal thirds for the stretch setters, 1 for scale
    // factors.
    const auto num = [](Args a, std::size_t i, double def) { return optNumber(a, i).value_or(def); };
    SetterTable<NinePatch> t;
    t.add("setStretchColumns", [num](NinePatch& o, Args a) {
      o.setStretchColumns(num(a, 0, 1.0 / 3), num(a, 1, 1.0 / 3), num(a, 2, 1.0 / 3));
    });
    t.add("setStretchRows", [num](NinePatch& o, Args a) {
      o.setStretchRows(num(a, 0, 1.0 / 3), num(a, 1, 1.0 / 3), num(a, 2, 1.0 / 3));
    });
    // A missing y copies x, so one argument scales both axes evenly.
    t.add("setScale", [num](NinePatch& o, Args a) { o.setScale(num(a, 0, 1), num(a, 1, num(a, 0, 1))); });
    t.add("setScl", [num](NinePatch& o, Args a) { o.setScl(num(a, 0, 1), num(a, 1, num(a, 0, 1)), optNumber(a, 2)); });
    return t;
  }();
  return table;
}
}  // namespace

bool NinePatch::callSetter(const std::string& name, std::span<const Value> args) {
  if (callTextureSetter(name, args)) return true;
  return ninePatchSetters().call(*this, name, args) || DisplayObject::callSetter(name, args);
}

}  // namespace cv
