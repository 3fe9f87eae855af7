/*
 * Shows one texture on a single centred quad and runs two endless effects, a scale wobble and a
 * tint. Each effect is a chain: a step starts a half-second animation whose end callback calls the
 * same method for the next step. The callbacks hold weak references, so they do not keep the
 * sprite alive. The quad has to exist before the texture is set, because applyTexture and setSize
 * write to it.
 */
#include "cv/display/Sprite.h"

#include "cv/core/Framework.h"
#include "cv/display/Animation.h"
#include "engine/core/Random.h"
#include "engine/gfx/QuadDeck.h"
#include "engine/gfx/Texture.h"

namespace cv {

Sprite::~Sprite() {
  cancelWait();
  if (bounceAnim_) bounceAnim_->stop();
  if (transformColorAnim_) transformColorAnim_->stop();
}

std::shared_ptr<Sprite> Sprite::create(Framework& framework, const SpriteDef& def) {
  return make<Sprite>(framework, def);
}

std::shared_ptr<Sprite> Sprite::create(Framework& framework, const std::string& path) {
  return create(framework, SpriteDef{path});
}

void Sprite::init(const SpriteDef& def) {
  DisplayObject::init();
  quad_ = engine::QuadDeck::create();
  quad_->setRect({0, 0, 0, 0});
  setDeck(quad_);
  const ViewMetrics& v = framework().viewMetrics();
  setScale(v.globalScaleX, v.globalScaleY);
  setTextureSource(def.texture);
}

void Sprite::applyTexture(const std::shared_ptr<engine::Texture>& texture) { quad_->setTexture(texture); }

void Sprite::setSize(std::optional<double> width, std::optional<double> height) {
  // With a 64 x 32 texture, setSize(100, none) gives 100 x 32 and a quad from (-50, -16) to (50,
  // 16). Without a texture a missing side keeps its current value.
  if (const auto& tex = getTexture()) {
    if (!width) width = tex->width();
    if (!height) height = tex->height();
  }
  const double w = width.value_or(getWidth()), h = height.value_or(getHeight());
  quad_->setRect({-w / 2, -h / 2, w / 2, h / 2});
}

void Sprite::release() {
  // Only the cache entry goes; quad_ is not touched. A sprite without a texture path has nothing
  // to remove.
  if (auto path = getTexturePath()) framework().textureManager.remove(*path);
}

void Sprite::bounce(int force) {
  isBouncing_ = true;
  // Taken once, so that each step is measured from the same scale and the wobble cannot drift
  // away.
  if (!baseScale_) baseScale_ = getScl();
  const ViewMetrics& v = framework().viewMetrics();
  engine::Random& rnd = framework().random();
  // With force 100 and a global scale of 2, the target lies at most 0.2 either side of the base.
  const double tx = baseScale_->x + static_cast<double>(rnd.integer(-force, force)) / 1000.0 * v.globalScaleX;
  const double ty = baseScale_->y + static_cast<double>(rnd.integer(-force, force)) / 1000.0 * v.globalScaleY;
  // One wobble step at a time: a new step replaces a running one rather than racing it.
  if (bounceAnim_) bounceAnim_->stop();
  bounceAnim_ = Animation::create(framework(), self(), 0.5, engine::EaseType::Linear);
  bounceAnim_->seekScl(tx, ty, 1).autoRelease();
  std::weak_ptr<Sprite> weak = std::static_pointer_cast<Sprite>(self());
  bounceAnim_->play([weak, force](Animation&, PlayContext&) {
    if (auto s = weak.lock()) s->bounce(force);
  });
}

void Sprite::stopBounce() {
  if (!bounceAnim_) return;
  bounceAnim_->stop();
  bounceAnim_->release();
}

void Sprite::endBounce() {
  isBouncing_ = false;
  if (bounceAnim_) {
    bounceAnim_->stop();
    bounceAnim_->release();
    bounceAnim_.reset();
  }
  // baseScale_ stays set, so a later bounce uses the same base. Before the first bounce there is
  // none, and the scale is left alone.
  if (baseScale_) setScl(baseScale_->x, baseScale_->y, getSclZ());
}

engine::Color Sprite::currentTint() const {
  return {static_cast<float>(colorR_), static_cast<float>(colorG_), static_cast<float>(colorB_), 1.0f};
}

void Sprite::cancelWait() {
  engine::stopAction(waitTransformColorTimer_);
  waitTransformColorTimer_.reset();
}

void Sprite::autoTransformColor() {
  // A call made while a wait is pending replaces that wait, so two chains of steps never run from
  // it.
  cancelWait();
  isTransformColor_ = true;
  engine::Random& rnd = framework().random();
  std::weak_ptr<Sprite> weak = std::static_pointer_cast<Sprite>(self());
  // Green doubles as the state: 1 means white, since a tint has green between 0.2 and 0.8.
  if (colorG_ == 1) {
    // A draw above 30 waits another 5 s. The counter allows three waits in a row; the fourth such
    // draw falls through to a tint, which bounds the white phase at 15 s.
    if (rnd.integer(1, 100) > 30) {
      ++transformColorDelayCount_;
      if (transformColorDelayCount_ < 4) {
        waitTransformColorTimer_ = framework().executors.callLaterTime(5.0, [weak] {
          if (auto s = weak.lock()) s->autoTransformColor();
        });
        return;
      }
    }
    colorR_ = static_cast<double>(rnd.integer(6, 10)) / 10.0;
    colorG_ = static_cast<double>(rnd.integer(2, 8)) / 10.0;
    colorB_ = static_cast<double>(rnd.integer(2, 8)) / 10.0;
  } else {
    colorR_ = colorG_ = colorB_ = 1;
  }
  transformColorDelayCount_ = 0;
  if (transformColorAnim_) transformColorAnim_->stop();
  transformColorAnim_ = Animation::create(framework(), self(), 0.5, engine::EaseType::Linear);
  transformColorAnim_->seekColor(colorR_, colorG_, colorB_, 1).autoRelease();
  transformColorAnim_->play([weak](Animation&, PlayContext&) {
    if (auto s = weak.lock()) s->autoTransformColor();
  });
}

void Sprite::stopAutoTransformColor() {
  if (transformColorAnim_) {
    transformColorAnim_->stop();
    transformColorAnim_->release();
  }
  cancelWait();
}

// The colour fields keep the last step's values, so a later start from a tint first goes back to
// white.
void Sprite::endAutoTransformColor() {
  isTransformColor_ = false;
  if (transformColorAnim_) {
    transformColorAnim_->stop();
    transformColorAnim_->release();
    transformColorAnim_.reset();
  }
  cancelWait();
}

bool Sprite::callSetter(const std::string& name, std::span<const Value> args) {
  if (callTextureSetter(name, args)) return true;
  return DisplayObject::callSetter(name, args);
}

}  // namespace cv
