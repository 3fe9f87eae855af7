#include "game/scenery/BackgroundManager.h"

#include <algorithm>
#include <cmath>

#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "engine/core/Random.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/atlas/AtlasSets.h"
#include "game/level/BgItemTypes.h"
#include "game/level/GameLayerPlacement.h"
#include "game/level/PlayFieldOffsets.h"
#include "vnk/Utilities.h"
#include "vnk/VNK.h"
#include "vnk/ui/ViewScaling.h"

namespace game {

namespace {

constexpr double kTick = 1.0 / 60.0;
// The least room between a decoration and the side of the view, in design units.
constexpr double kItemMargin = 4;

// The classes whose backgrounds and band are stretched to the view.
bool isStretchedClass(const vnk::VNK& p) {
  return p.isGfx_16_9_720() || p.isGfx_16_9_1440() || p.isGfx_16_10_800() || p.isGfx_16_10_1600() || p.isGfx_16_9_640();
}

void dispose(std::shared_ptr<cv::Sprite>& s) {
  if (s) s->dispose();
  s.reset();
}

}  // namespace

BackgroundManager::BackgroundManager(Services services) : s_(std::move(services)) {}

BackgroundManager::~BackgroundManager() { stopLoop(); }

double BackgroundManager::adjust(double v) const { return vnk::iPhoneAdjust(s_.profile, v); }

engine::Rect BackgroundManager::visibleArea() const {
  const double w = s_.profile.getViewWidth() * s_.profile.GLOBAL_SCALE_X();
  const double h = s_.profile.getViewHeight() * s_.profile.GLOBAL_SCALE_Y();
  // A game-layer point p shows at scale * p + adjust.
  const GameLayerPlacement p = gameLayerPlacement(s_.profile);
  return {(-w / 2 - p.adjustX) / p.scale, (-h / 2 - p.adjustY) / p.scale, (w / 2 - p.adjustX) / p.scale,
          (h / 2 - p.adjustY) / p.scale};
}

void BackgroundManager::init(std::shared_ptr<cv::Layer> layer) {
  layer_ = std::move(layer);
  const double w = s_.profile.getViewWidth() * s_.profile.GLOBAL_SCALE_X();
  cloudLeftStartPoint_ = -w / 2 - adjust(100);
  cloudRightStartPoint_ = w / 2 + adjust(100);
  clouds_.clear();
  items_.clear();
}

std::shared_ptr<cv::Sprite> BackgroundManager::sprite(const std::string& frame, double x, double y,
                                                      int priority) const {
  auto s = s_.atlas.newSpriteFromSheet(frame, s_.atlas.getGameAssetsId(), layer_);
  s->setPos(x, y);
  s->setPriority(priority);
  return s;
}

void BackgroundManager::prepareBackground() {
  loadBackground();
  createBigCloud();
}

void BackgroundManager::loadBackground() {
  const PlayFieldOffsets off = playFieldOffsets(s_.profile);
  dispose(bgBack_);
  dispose(bgFront_);
  bgBack_ = sprite(gameFrames::kBackgroundBack, 0, -adjust(60) + off.BG_OFFSET_Y, BG_BACK_PRIORITY);
  bgFront_ = sprite(gameFrames::kBackgroundFront, 0, adjust(280) + off.BG_FRONT_OFFSET_Y, BG_FRONT_PRIORITY);
  if (isStretchedClass(s_.profile)) {
    vnk::scaleBackgroundToViewSize(s_.profile, *bgFront_);
    vnk::scaleBackgroundToViewSize(s_.profile, *bgBack_);
  }
}

double BackgroundManager::bandWidth() const { return adjust(1024) * bigCloudScale_; }

void BackgroundManager::createBigCloud() {
  destroyBigCloud();
  bigCloud1_ = sprite(gameFrames::kCloud3Loop, 0, 0, BG_BACK_PRIORITY);
  const double w = s_.profile.getViewWidth() * s_.profile.GLOBAL_SCALE_X();
  const double drawnWidth = bigCloud1_->getWidth() * std::abs(bigCloud1_->getScl().x);
  bigCloudScale_ = isStretchedClass(s_.profile) && drawnWidth > 0 ? w / drawnWidth : 1;
  // The band's top edge on the top edge of the view. The game layer is scaled and shifted on the
  // wide classes, so the view's top is taken through that placement; a band placed at the
  // layer's own top would hang above the screen there.
  const double drawnHeight = bigCloud1_->getHeight() * std::abs(bigCloud1_->getScl().y) * bigCloudScale_;
  cloudLocY_ = visibleArea().yMin + drawnHeight / 2;
  bigCloud2_ = sprite(gameFrames::kCloud3Loop, bandWidth(), cloudLocY_, BG_BACK_PRIORITY);
  bigCloud1_->setPos(0, cloudLocY_);
  bigCloud1_->setScale(bigCloudScale_, bigCloudScale_);
  bigCloud2_->setScale(bigCloudScale_, bigCloudScale_);
  loopFlag_ = false;
}

void BackgroundManager::destroyBigCloud() {
  dispose(bigCloud1_);
  dispose(bigCloud2_);
}

double BackgroundManager::randomCloudY() const {
  // The upper part of the view: from its top down to where the sky ends on the 1024x768 class.
  const double h = s_.profile.getViewHeight() * s_.profile.GLOBAL_SCALE_Y();
  const double top = visibleArea().yMin;
  const double bottom = top + (h / 2 - adjust(200));
  return static_cast<double>(
      s_.random.integer(static_cast<std::int64_t>(std::ceil(top)), static_cast<std::int64_t>(std::floor(bottom))));
}

void BackgroundManager::createCloud(double speed) {
  const double w = s_.profile.getViewWidth() * s_.profile.GLOBAL_SCALE_X();
  const auto n = s_.random.integer(2, 5);
  for (std::int64_t i = 0; i < n; ++i) {
    const char* frame = s_.random.integer(1, 2) == 1 ? gameFrames::kCloud1 : gameFrames::kCloud2;
    const auto x =
        static_cast<double>(s_.random.integer(static_cast<std::int64_t>(-w / 2), static_cast<std::int64_t>(w / 2)));
    clouds_.push_back(sprite(frame, x, randomCloudY(), BG_BACK_PRIORITY));
  }
  bigCloudSpeed_ = speed / 2;
  smallCloudSpeed_ = speed;
  loop();
}

void BackgroundManager::createBgItems(const std::vector<LevelBgItem>& entries) {
  const engine::Vec2 front = bgFront_ ? bgFront_->getPos() : engine::Vec2{};
  const engine::Rect view = visibleArea();
  for (const LevelBgItem& e : entries) {
    auto s = sprite(bgItemFrameName(e.treeType), front.x + e.x, front.y + e.y, BG_FRONT_PRIORITY + e.priority);
    s->setRot(e.rotZ);
    // A decoration placed for the widest view is moved in just far enough to be seen whole on a
    // narrower one, rather than cut by the screen's edge.
    const double half = s->getWidth() * std::abs(s->getScl().x) / 2 + adjust(kItemMargin);
    if (view.xMax - view.xMin > 2 * half) {
      const double x = std::clamp(front.x + e.x, view.xMin + half, view.xMax - half);
      s->setPos(x, s->getPos().y);
    }
    items_.push_back(std::move(s));
  }
}

void BackgroundManager::destroyLevel() {
  for (auto& c : clouds_) dispose(c);
  for (auto& i : items_) dispose(i);
  clouds_.clear();
  items_.clear();
}

void BackgroundManager::constructLevel(const LevelRecord& levelData) {
  stopLoop();
  destroyLevel();
  createCloud(s_.windForce ? s_.windForce().x : 0);
  createBgItems(levelData.bgItems);
  // createCloud has started the tick already.
}

void BackgroundManager::setCloudSpeed(double speed) {
  bigCloudSpeed_ = speed / 8;
  smallCloudSpeed_ = speed / 4;
}

void BackgroundManager::loop() {
  vnk::VNKTimer::cancelTimer(loopTimer_);
  loopTimer_.reset();
  if (bigCloud1_ && bigCloud2_) {
    const double dx = adjust(bigCloudSpeed_);
    const double s = bandWidth();
    const double y = cloudLocY_;
    const double x1 = bigCloud1_->getPos().x + dx;
    const double x2 = bigCloud2_->getPos().x + dx;
    bigCloud1_->setPos(x1, y);
    bigCloud2_->setPos(x2, y);
    // Whenever the watched copy's centre passes the middle of the view, the other copy goes
    // right behind it, one band width away, so the band never shows a gap.
    if (bigCloudSpeed_ > 0) {
      if (loopFlag_ && x2 > 0) {
        bigCloud1_->setPos(x2 - s, y);
        loopFlag_ = false;
      } else if (!loopFlag_ && x1 > 0) {
        bigCloud2_->setPos(x1 - s, y);
        loopFlag_ = true;
      }
    } else {
      if (loopFlag_ && x2 < 0) {
        bigCloud1_->setPos(x2 + s, y);
        loopFlag_ = false;
      } else if (!loopFlag_ && x1 < 0) {
        bigCloud2_->setPos(x1 + s, y);
        loopFlag_ = true;
      }
    }
  }
  const double step = adjust(smallCloudSpeed_);
  for (const auto& c : clouds_) {
    const engine::Vec2 p = c->getPos();
    if (p.x < cloudLeftStartPoint_) {
      c->setPos(cloudRightStartPoint_, randomCloudY());
    } else if (p.x > cloudRightStartPoint_) {
      c->setPos(cloudLeftStartPoint_, randomCloudY());
    } else {
      c->setPos(p.x + step, p.y);
    }
  }
  loopTimer_ = s_.timer.startTimer(kTick, [this] { loop(); });
}

void BackgroundManager::stopLoop() {
  vnk::VNKTimer::cancelTimer(loopTimer_);
  loopTimer_.reset();
}

}  // namespace game
