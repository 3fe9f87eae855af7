/*
 * Cuts a texture into the quads of a deck and animates by stepping the deck index along a curve.
 * Both tile methods end in setSheets, which fills the deck; setSheetAnim turns frame numbers into
 * curves kept by name, and playAnim attaches one to the action tree. The texture has to be set
 * before cutting, as texture coordinates are fractions of its size. currentAnim_ points into
 * animTable_, whose entries are overwritten in place and not erased, so the pointer stays valid.
 */
#include "cv/display/SpriteSheet.h"

#include <cmath>
#include <limits>

#include "cv/core/Assert.h"
#include "cv/core/Framework.h"
#include "engine/action/ActionTree.h"
#include "engine/action/StepCurve.h"
#include "engine/gfx/QuadListDeck.h"
#include "engine/gfx/Texture.h"

namespace cv {

SpriteSheet::~SpriteSheet() {
  engine::stopAction(timer_);
  // A playing curve is attached to the framework's action root, outside the sheet, so it is
  // stopped here.
  for (auto& [name, anim] : animTable_) anim.curve->stop();
}

std::shared_ptr<SpriteSheet> SpriteSheet::create(Framework& framework, const SpriteSheetDef& def) {
  return make<SpriteSheet>(framework, def);
}

std::shared_ptr<SpriteSheet> SpriteSheet::create(Framework& framework, const std::string& path) {
  return create(framework, SpriteSheetDef{path});
}

void SpriteSheet::init(const SpriteSheetDef& def) {
  DisplayObject::init();
  // The deck has to exist before setTextureSource, because applyTexture writes to it.
  deck_ = engine::QuadListDeck::create();
  setDeck(deck_);
  const ViewMetrics& v = framework().viewMetrics();
  setScale(v.globalScaleX, v.globalScaleY);
  setTextureSource(def.texture);
}

void SpriteSheet::applyTexture(const std::shared_ptr<engine::Texture>& texture) { deck_->setTexture(texture); }

void SpriteSheet::setTiledSheets(double tileWidth, double tileHeight, std::optional<int> tileX,
                                 std::optional<int> tileY, double spacing, double margin) {
  require(getTexture() != nullptr, "texture nil value!");
  require(tileWidth > 0, "tileWidth is nil!");
  require(tileHeight > 0, "tileHeight is nil!");
  // An infinite tile size passes the two checks above, so it is turned away here, before the
  // division and the conversion to int.
  require(std::isfinite(tileWidth) && std::isfinite(tileHeight) && std::isfinite(spacing) && std::isfinite(margin),
          "tile sizes, spacing and margin must be finite numbers");
  const auto& tex = getTexture();
  // The tiles that fit across one side: a step of tile plus spacing that is not above 0 fits
  // no count at all, and a count must be a whole number an int holds.
  auto fitting = [margin](double side, double tile, double gap) {
    const double step = tile + gap;
    require(step > 0, "tile size plus spacing must be above 0");
    // The margin is taken off once: a side of 256 with tile 32, spacing 2 and margin 2 gives 254 /
    // 34, so 7 tiles.
    const double count = std::floor((side - margin) / step);
    // Checked before the cast, because converting a double that does not fit an int is undefined.
    require(count <= std::numeric_limits<int>::max(), "too many tiles for the sheet");
    // A margin larger than the side makes the count negative, which means no tiles.
    return count < 0 ? 0 : static_cast<int>(count);
  };
  // A given count is used as it is, without comparing it with the texture; 0 or less leaves the
  // sheet without frames.
  const int cols = tileX ? *tileX : fitting(tex->width(), tileWidth, spacing);
  const int rows = tileY ? *tileY : fitting(tex->height(), tileHeight, spacing);
  std::vector<Frame> frames;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      frames.push_back(
          {c * (tileWidth + spacing) + margin, r * (tileHeight + spacing) + margin, tileWidth, tileHeight});
  setSheets(frames);
}

void SpriteSheet::setTileSize(int tileX, int tileY) {
  require(getTexture() != nullptr, "texture nil value!");
  require(tileX > 0 && tileY > 0, "tile count is nil!");
  const auto& tex = getTexture();
  // Divided as doubles, so tiles need not be whole pixels: 100 pixels in 3 columns are 33.33 each.
  const double w = static_cast<double>(tex->width()) / tileX, h = static_cast<double>(tex->height()) / tileY;
  std::vector<Frame> frames;
  for (int r = 0; r < tileY; ++r)
    for (int c = 0; c < tileX; ++c) frames.push_back({c * w, r * h, w, h});
  setSheets(frames);
}

void SpriteSheet::setSheets(const std::vector<Frame>& frames) {
  require(getTexture() != nullptr, "texture nil value!");
  const double tw = getTexture()->width(), th = getTexture()->height();
  deck_->clear();
  for (const Frame& f : frames) {
    // On a texture 128 wide, a frame at x 32 with width 32 becomes a quad from -16 to 16 showing
    // the fractions 0.25 to 0.5.
    deck_->add(engine::Rect{-f.width / 2, -f.height / 2, f.width / 2, f.height / 2},
               engine::Rect{f.x / tw, f.y / th, (f.x + f.width) / tw, (f.y + f.height) / th});
  }
  sheetSize_ = static_cast<int>(frames.size());
}

void SpriteSheet::setSheetAnims(const std::vector<AnimDesc>& list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const AnimDesc& d = list[i];
    setSheetAnim(d.name.value_or(std::to_string(i + 1)), d.indexes, d.sec, d.mode);
  }
}

void SpriteSheet::setSheetAnim(const std::string& name, const std::vector<int>& indexes, double sec,
                               engine::TimerMode mode) {
  std::vector<engine::CurveKey> keys;
  for (std::size_t i = 0; i < indexes.size(); ++i) keys.push_back({sec * static_cast<double>(i), double(indexes[i])});
  const double animTime = sec * static_cast<double>(indexes.size());
  // Frames 3, 4, 5 at 0.2 s give keys at 0, 0.2 and 0.4, and a loop gets a fourth at 0.6 showing 5
  // again. Without it the last frame would have no time of its own before the restart. animTime is
  // 0.6 in either mode.
  if (mode == engine::TimerMode::Loop && !indexes.empty()) keys.push_back({animTime, double(indexes.back())});
  // The sheet owns the curve, so the curve gets a weak reference back; a strong one would keep
  // both alive forever.
  auto weak =
      std::weak_ptr<engine::AttributeTarget>(std::static_pointer_cast<engine::AttributeTarget>(shared_from_this()));
  SheetAnim anim{engine::StepCurve::create(weak, engine::AttrDeckIndex, keys, engine::CurveMode::Step, mode), animTime,
                 mode};
  auto it = animTable_.find(name);
  if (it != animTable_.end()) {
    // Once overwritten, the old curve could no longer be stopped through the table. currentAnim_
    // then refers to the new animation, which does not run until it is played.
    if (currentAnim_ == &it->second) it->second.curve->stop();
    it->second = anim;
  } else {
    animTable_.emplace(name, anim);
  }
}

const SpriteSheet::SheetAnim* SpriteSheet::getSheetAnim(const std::string& name) const {
  auto it = animTable_.find(name);
  return it == animTable_.end() ? nullptr : &it->second;
}

void SpriteSheet::playAnim(const std::string& name) {
  if (currentAnim_ && currentAnim_->curve->isAttached()) currentAnim_->curve->stop();
  if (auto* anim = getSheetAnim(name)) currentAnim_ = anim;
  if (currentAnim_) {
    currentAnim_->curve->stop();  // so that attaching starts it from the beginning
    currentAnim_->curve->attach(framework().actions().root());
  }
}

void SpriteSheet::playAnimWithCallback(const std::string& name, Callback onAnimEnd) {
  playAnim(name);
  // A second play replaces the first one's pending end, so only the last callback comes.
  engine::stopAction(timer_);
  timer_.reset();
  // The callback is dropped uncalled when nothing is current or the animation does not play once.
  if (!currentAnim_ || currentAnim_->animMode != engine::TimerMode::Once) return;
  onAnimEnd_ = std::move(onAnimEnd);
  std::weak_ptr<SpriteSheet> weak = std::static_pointer_cast<SpriteSheet>(self());
  // Waits the full animTime rather than until the last key, so the last frame is also shown for
  // its time.
  timer_ = framework().executors.callLaterTime(currentAnim_->animTime, [weak] {
    if (auto s = weak.lock()) s->onAnimListener();
  });
}

void SpriteSheet::onAnimListener() {
  engine::stopAction(timer_);
  // Cleared before the callback runs: the callback may play again, and the timer set by that play
  // must not be wiped.
  timer_.reset();
  // Called through a copy, because a new play from inside the callback assigns onAnimEnd_ while
  // the function is still running.
  Callback cb = onAnimEnd_;
  if (cb) cb(*this);
}

void SpriteSheet::stopAnim() {
  // currentAnim_ is kept after the stop, so isCurrentAnim still answers true for it.
  if (!currentAnim_) return;
  currentAnim_->curve->stop();
  engine::stopAction(timer_);
  timer_.reset();
}

bool SpriteSheet::isCurrentAnim(const std::string& name) const {
  auto* anim = getSheetAnim(name);
  return anim && anim == currentAnim_;
}

bool SpriteSheet::callSetter(const std::string& name, std::span<const Value> args) {
  // Texture setters are tried first; a name they do not take goes on to the base class.
  if (callTextureSetter(name, args)) return true;
  return DisplayObject::callSetter(name, args);
}

}  // namespace cv
