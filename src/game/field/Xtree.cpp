/*
 * Runs one tree of the play field, from its build out of level data to its removal. The
 * constructor places the tree and its star and makes a target for each gift entry; filling a
 * target hangs a gift there, knocking that gift down opens the target again, and both recount the
 * open targets to set the star. A gift carries its target's id, which is how a knock finds the
 * target to reopen. itemList holds the hung gifts and madeItems_ also the knocked ones, so
 * destroy() can reach both. Delayed steps use the tree's state, so destroy() cancels their timers
 * first.
 */
#include "game/field/Xtree.h"

#include <algorithm>
#include <cmath>

#include "cv/display/SpriteSheet.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/field/BodyFollowers.h"
#include "game/field/FieldConstants.h"
#include "game/field/FieldEffects.h"

namespace game {

Xtree::Xtree(const FieldServices& services, std::shared_ptr<cv::Layer> layer,
             std::shared_ptr<engine::PhysicsWorld> physicsWorld, const LevelTree& data, bool hiddenHint, int pri,
             int treeIndex)
    : services_(services),
      layer_(std::move(layer)),
      physicsWorld_(std::move(physicsWorld)),
      priority_(data.priority + pri),
      treeIndex_(treeIndex),
      isHideHint_(hiddenHint),
      treeType_(data.treeType) {
  // Draw order builds on priority_: the tree at the base, hung gifts, signs and the star at +2,
  // targets and knocked gifts at +3. With data.priority 5 and pri 10 the tree gets 15, a hung gift
  // 17 and a target 18.
  sprite_ = services_.sprite(xmasTreeFrame(treeType_), layer_);
  sprite_->setLoc(data.x, data.y);
  sprite_->setPriority(priority_);
  sprite_->setScale(GAME_ELEMENT_GLOBAL_SCALE, GAME_ELEMENT_GLOBAL_SCALE);
  createStarAnim();
  // Ids start at 1 in list order, so id 3 sits at targetList[2]. collideWithItem relies on this;
  // reordering or erasing entries would make it reopen the wrong target.
  int k = 1;
  for (const LevelGift& gift : data.gifts) targetList.push_back(createHangTarget(gift.x, gift.y, k++, gift.giftValue));
}

Xtree::~Xtree() { destroy(); }

void Xtree::after(double seconds, std::function<void()> callback) {
  // Handles that are no longer pending are dropped at the next start, so the list does not grow
  // with every gift hung, while pending ones stay cancellable.
  std::erase_if(timers_, [](const vnk::TimerHandle& t) { return !t || !t->isPending(); });
  timers_.push_back(services_.timer.startTimer(seconds, std::move(callback)));
}

std::shared_ptr<HangTarget> Xtree::createHangTarget(double x, double y, int id, int value) {
  auto t = std::make_shared<HangTarget>();
  t->tree = this;
  t->hangTargetId = id;
  t->hangTargetValue = value;
  t->sprite = services_.sprite(hangItemTarget(value), layer_);
  t->sprite->setPriority(priority_ + 3);
  t->body = physicsWorld_->addBody(engine::BodyType::Static, {x, y});
  // The sensor reports overlaps without pushing anything away. Its radius for a frame 80 wide at
  // scale -0.5 is 80 * 0.5 / 2 = 20; the absolute value keeps a mirrored sprite from giving a
  // negative radius.
  engine::FixtureDef def;
  def.sensor = true;
  def.filter = {ITEM_COLLSION_FILTER, GIFT_COLLISION_FILTER, 0};
  // Half the frame's drawn width: the sprite's scale carries the view's global scale.
  t->fixtures.push_back(t->body.addCircle({}, t->sprite->getWidth() * std::abs(t->sprite->getScl().x) / 2, def));
  t->body.setOwner(t);
  services_.followers.follow(t->sprite, t->body);
  t->originX = x;
  t->originY = y;
  if (isHideHint_) {
    t->sprite->setColor(0, 0, 0, 1);
    t->isHidden = true;
  }
  return t;
}

std::shared_ptr<HangItem> Xtree::createHangItem(double x, double y, int id, int value) {
  auto item = std::make_shared<HangItem>();
  item->tree = this;
  item->itemId = id;
  item->itemValue = value;
  item->sprite = services_.sprite(hangItemGift(value), layer_);
  item->sprite->setPriority(priority_ + 2);
  item->sprite->setScale(GAME_ELEMENT_GLOBAL_SCALE, GAME_ELEMENT_GLOBAL_SCALE);
  // The frame's drawn size: its scale holds the view's global scale and the 0.6.
  const double hw = item->sprite->getWidth() * std::abs(item->sprite->getScl().x) / 2;
  const double hh = item->sprite->getHeight() * std::abs(item->sprite->getScl().y) / 2;
  item->body = physicsWorld_->addBody(engine::BodyType::Dynamic, {x, y});
  engine::FixtureDef def;
  def.density = 0.1;
  def.friction = 1;
  def.restitution = 0.2;
  // Unlike a target's sensor, a gift also names the ground in its filter: onItemCollide needs that
  // contact to start the removal.
  def.filter = {ITEM_COLLSION_FILTER, static_cast<std::uint16_t>(GIFT_COLLISION_FILTER | GROUND_COLLISION_FILTER), 0};
  engine::Fixture box = item->body.addRect({-hw, -hh, hw, hh}, def);
  item->fixtures.push_back(box);
  // The handler belongs to the gift's own fixture, so it holds the gift weakly rather than keeping
  // it alive. The tree test inside turns away contacts once destroy() has cleared the link.
  std::weak_ptr<HangItem> weak = item;
  box.setContactHandler(
      [this, weak](engine::ContactPhase phase, engine::Fixture, engine::Fixture other, engine::Contact&) {
        if (auto self = weak.lock(); self && self->tree == this) onItemCollide(phase, self, other);
      });
  item->body.resetMassData();
  item->body.setOwner(item);
  services_.followers.follow(item->sprite, item->body);
  // The gift's body is dynamic, so a weld to a kinematic anchor at the same point is what keeps it
  // hanging. Destroying the joint in collideWithItem lets it go.
  item->jointBody = std::make_shared<PhysicsRecord>(RecordTag::Joint);
  item->jointBody->body = physicsWorld_->addBody(engine::BodyType::Kinematic, {x, y});
  item->joint = physicsWorld_->addWeldJoint(item->jointBody->body, item->body, {0, 0});
  madeItems_.push_back(item);
  return item;
}

int Xtree::getRemainHangTargets() const {
  return static_cast<int>(
      std::count_if(targetList.begin(), targetList.end(), [](const auto& t) { return !t->isHaveItem; }));
}

int Xtree::getFilledHangTargets() const { return static_cast<int>(targetList.size()) - getRemainHangTargets(); }

std::optional<int> Xtree::getHangTargetId() const {
  std::vector<int> open;
  for (const auto& t : targetList)
    if (!t->isHaveItem) open.push_back(t->hangTargetValue);
  // The early return also protects the draw below, whose upper bound would be -1 for an empty
  // list. With open values 1, 1 and 4, colour 1 comes up two times in three.
  if (open.empty()) return std::nullopt;
  return open[static_cast<std::size_t>(services_.random.integer(0, static_cast<std::int64_t>(open.size()) - 1))];
}

void Xtree::visibleHangTarget(HangTarget& target) {
  if (!target.isHidden) return;
  target.isHidden = false;
  if (target.sprite) target.sprite->setColor(1, 1, 1, 1);
}

void Xtree::collideWithTarget(HangTarget& target, double /*collideX*/, double /*collideY*/) {
  if (!target.isHaveItem) {
    // Set at once, not with the delayed gift, so a second hit cannot fill the target twice and the
    // star update below already counts it. Until the gift is made, getTotalHangTargets() lags
    // behind getFilledHangTargets().
    target.isHaveItem = true;
    if (target.sprite) target.sprite->setVisible(false);
    engine::Body body = target.body;
    const double outX = services_.adjust(-1000), outY = services_.adjust(2000);
    after(0.1, [body, outX, outY]() mutable { body.setPosition({outX, outY}); });
    // The position is read now because the sensor is about to be moved away; the gift must appear
    // where the target stood.
    const engine::Vec2 at = target.body.position();
    const int id = target.hangTargetId, value = target.hangTargetValue;
    after(0.01, [this, at, id, value] { itemList.push_back(createHangItem(at.x, at.y, id, value)); });
    services_.effects().createXmasExplosion(at.x, at.y);
  }
  updateStarLight();
}

void Xtree::removeFromItemList(const HangItem& item) {
  std::erase_if(itemList, [&item](const auto& i) { return i.get() == &item; });
}

void Xtree::collideWithItem(HangItem& item, double collideX, double collideY) {
  const int index = item.itemId - 1;
  if (index >= 0 && index < static_cast<int>(targetList.size())) {
    auto target = targetList[static_cast<std::size_t>(index)];
    target->isHaveItem = false;
    if (target->sprite) target->sprite->setVisible(true);
    engine::Body body = target->body;
    // The sensor was parked far off when the target was filled, so the way back comes from the
    // stored origin, not from the body's present position.
    const engine::Vec2 origin{target->originX, target->originY};
    after(0.1, [body, origin]() mutable { body.setPosition(origin); });
  }
  removeFromItemList(item);
  // The weld breaks once: a knocked gift knocked again has none left.
  item.joint.destroy();
  item.joint = {};
  if (item.sprite) item.sprite->setPriority(priority_ + 3);
  auto impact = services_.atlas.createGiftImpactAnim();
  impact->setLayer(layer_);
  impact->setPriority(100);
  impact->setLoc(collideX, collideY);
  impact->setScale(0.6, 0.6);
  impact->playAnimWithCallback("impact", [](cv::SpriteSheet& sheet) { sheet.dispose(); });
  updateStarLight();
}

void Xtree::onItemCollide(engine::ContactPhase phase, const std::shared_ptr<HangItem>& item, engine::Fixture other) {
  // isCollided lets just the first ground contact start the countdown; a bouncing gift would
  // otherwise start a timer at each landing. Contacts with anything but ground leave the flag
  // alone.
  if (phase != engine::ContactBegin || item->isCollided) return;
  auto rec = recordOf(other);
  if (!rec || rec->tag != RecordTag::Ground) return;
  item->isCollided = true;
  std::weak_ptr<HangItem> weak = item;
  after(3.0, [this, weak] {
    if (auto i = weak.lock()) deleteHangItem(*i);
  });
}

void Xtree::deleteHangItem(HangItem& item) {
  // Both the ground timer and destroy() can ask for the same gift, so the flag makes the second
  // request a no-op. The weld goes before the two bodies it ties.
  if (item.isDeleted) return;
  item.isDeleted = true;
  item.joint.destroy();
  item.joint = {};
  item.body.destroy();
  if (item.jointBody) item.jointBody->body.destroy();
  safeDispose(item.sprite);
  removeFromItemList(item);
  // This may drop the tree's last reference, so callers hold their own shared pointer for the
  // length of the call, as the timer callback and destroy() do.
  std::erase_if(madeItems_, [&item](const auto& i) { return i.get() == &item; });
}

void Xtree::createHangTargetSigns(int value) {
  for (const auto& t : targetList) {
    // Signs are appended to those already listed; earlier ones stay until deleteHangTargetSigns()
    // is called.
    if (t->isHaveItem || t->hangTargetValue != value) continue;
    TargetSign sign;
    sign.sprite = services_.sprite(gameFrames::kTargetBlur, layer_);
    const engine::Vec2 p = t->body.position();
    sign.sprite->setLoc(p.x, p.y);
    sign.sprite->setPriority(priority_ + 2);
    cv::Framework& fw = services_.framework;
    auto turn = cv::Animation::create(fw, sign.sprite, 0.01, engine::EaseType::Linear);
    turn->moveRot(0, 0, 2);
    sign.animRot = cv::Animation::create(fw, sign.sprite);
    sign.animRot->loop(0, turn);
    // The pulse returns to the starting scale, so looping it does not make the sign grow: from 0.4
    // it goes to 0.6 and back to 0.4.
    const engine::Vec2 s = sign.sprite->getScl();
    auto pulse = cv::Animation::create(fw, sign.sprite, 0.5, engine::EaseType::Linear);
    pulse->seekScl(s.x * 1.5, s.y * 1.5).seekScl(s.x, s.y);
    sign.animZoom = cv::Animation::create(fw, sign.sprite);
    sign.animZoom->loop(0, pulse);
    sign.animRot->play();
    sign.animZoom->play();
    // The hidden signs stay in the list, so getFirstTargetSign() still answers a location on such
    // a tree.
    if (isHideHint_) {
      sign.animRot->stop();
      sign.animZoom->stop();
      sign.sprite->setVisible(false);
    }
    targetSignList.push_back(std::move(sign));
  }
}

void Xtree::deleteHangTargetSigns() {
  while (!targetSignList.empty()) {
    TargetSign& sign = targetSignList.back();
    if (sign.animRot) sign.animRot->stop();
    if (sign.animZoom) sign.animZoom->stop();
    safeDispose(sign.sprite);
    targetSignList.pop_back();
  }
}

std::optional<engine::Vec2> Xtree::getFirstTargetSign() const {
  if (targetSignList.empty() || !targetSignList.front().sprite) return std::nullopt;
  return targetSignList.front().sprite->getLoc();
}

void Xtree::createStarAnim() {
  // Tree types 8 to 11 use their own pair of star frames. In either pair, index 0 is the unlit
  // frame and index 1 the lit one.
  const bool back = treeType_ >= 8 && treeType_ <= 11;
  starNames_[0] = back ? gameFrames::kStar3 : gameFrames::kStar1;
  starNames_[1] = back ? gameFrames::kStar4 : gameFrames::kStar2;
  animStar = services_.sprite(starNames_[0], layer_);
  animStar->setScale(GAME_ELEMENT_GLOBAL_SCALE, GAME_ELEMENT_GLOBAL_SCALE);
  // Drawn heights in world units: a frame's size is in pixels of its art's density, and the
  // sprites' scales carry the global asset scale that turns those into world units.
  const double treeH = std::abs(sprite_->getHeight() * sprite_->getScl().y);
  const double starH = std::abs(animStar->getHeight() * animStar->getScl().y);
  const engine::Vec2 at = sprite_->getLoc();
  // Smaller y is higher up. Dividing by 2.1 instead of 2 sinks the star slightly into the treetop:
  // heights 210 and 42 give 100 + 20 = 120 above the tree's location, where touching edges would
  // need 126.
  animStar->setLoc(at.x, at.y - treeH / 2.1 - starH / 2.1);
  animStar->setPriority(priority_ + 2);
  animStar->setColor(0.1f, 0.1f, 0.1f, 1);
}

void Xtree::updateStarLight() {
  if (!animStar) return;
  // A tree without targets never counts as complete.
  starLit_ = !targetList.empty() && getRemainHangTargets() == 0;
  // animIndex_ counts from 1 while starNames_ counts from 0, so lit is index 2 here and name 1
  // below.
  animIndex_ = starLit_ ? 2 : 1;
  const float c = starLit_ ? 1.0f : 0.0f;
  animStar->setColor(c, c, c, 1);
  services_.replaceImage(*animStar, starNames_[starLit_ ? 1 : 0]);
}

void Xtree::playStarAnim() {
  // Cancelling first keeps a single chain of swaps however often this is called, as each run
  // starts the next timer itself.
  vnk::VNKTimer::cancelTimer(starTimer_);
  if (!animStar || destroyed_) return;
  animIndex_ = animIndex_ == 1 ? 2 : 1;
  services_.replaceImage(*animStar, starNames_[animIndex_ - 1]);
  starTimer_ = services_.timer.startTimer(services_.random.real(0.75, 1.0), [this] { playStarAnim(); });
}

void Xtree::stopStarAnim() {
  vnk::VNKTimer::cancelTimer(starTimer_);
  starTimer_.reset();
  animIndex_ = 1;
  if (animStar) services_.replaceImage(*animStar, starNames_[0]);
}

void Xtree::deleteStarAnim() {
  // The star is stopped before it is disposed, since stopping still puts a frame on the sprite.
  // This also cancels starTimer_, which is not in timers_.
  stopStarAnim();
  safeDispose(animStar);
}

void Xtree::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  for (const auto& t : timers_) vnk::VNKTimer::cancelTimer(t);
  timers_.clear();
  // Signs are normally removed by the engine before a rebuild; any left would loop for ever.
  deleteHangTargetSigns();
  deleteStarAnim();
  safeDispose(sprite_);
  // Targets are shared, so one held elsewhere can outlive the tree; clearing its link leaves it no
  // pointer to a destroyed tree.
  for (auto it = targetList.rbegin(); it != targetList.rend(); ++it) {
    (*it)->tree = nullptr;
    (*it)->body.destroy();
    safeDispose((*it)->sprite);
  }
  targetList.clear();
  // deleteHangItem erases from madeItems_, so the loop walks a copy, which also keeps the gifts
  // alive until their links are cleared.
  const auto made = madeItems_;
  for (const auto& item : made) deleteHangItem(*item);
  for (const auto& item : made) item->tree = nullptr;
  itemList.clear();
}

}  // namespace game
