/*
 * Carries a gift through a launch: a touch point becomes an impulse and the places of barrel,
 * loaded gift, pusher and dots, then the pusher springs and the impulse goes to a new physics
 * body. From there a self-restarting timer adds wind to the newest gift, while contacts are judged
 * by the other body's record and passed to the host. The expected order is reload, aim, fire,
 * since firing uses the colour and impulse last stored. The timers and the pusher's callback hold
 * a bare pointer to the cannon, so destruction cancels them.
 */
#include "game/field/Launchers.h"

#include <algorithm>

#include "game/atlas/ArtCatalogue.h"
#include "game/audio/GameAudio.h"
#include "game/field/BodyFollowers.h"
#include "game/field/CannonPlacement.h"
#include "game/field/FieldConstants.h"
#include "game/field/HangItems.h"
#include "game/field/LaunchAim.h"

namespace game {

namespace {
// 0.6 x 1.5 = 0.9, for the cannon's own parts; the gift keeps 0.6.
constexpr double kCannonScale = GAME_ELEMENT_GLOBAL_SCALE * SCALE_LAUNCHERS;
}

// Both services and host are kept by reference, so they must outlive the cannon.
Launchers::Launchers(const FieldServices& services, CannonHost& host, std::shared_ptr<cv::Layer> layer,
                     std::shared_ptr<engine::PhysicsWorld> physicsWorld, double posX, double posY, int pri)
    : services_(services),
      host_(host),
      layer_(std::move(layer)),
      physicsWorld_(std::move(physicsWorld)),
      priority_(pri) {
  const auto a = [this](double v) { return services_.adjust(v); };
  sprite_ = services_.sprite(gameFrames::kCannonDeck, layer_);
  sprite_->setLoc(posX, posY);
  sprite_->setPriority(priority_);
  sprite_->setScale(kCannonScale, kCannonScale);

  barPos_ = {posX + a(cannon::kBarrelOffsetX), posY + a(cannon::kBarrelOffsetY)};
  bar_ = services_.sprite(gameFrames::kCannon, layer_);
  bar_->setLoc(barPos_.x, barPos_.y);
  bar_->setPriority(priority_ - 1);
  bar_->setScale(kCannonScale, kCannonScale);

  topBarPos_ = {barPos_.x + a(30 * SCALE_LAUNCHERS), barPos_.y + a(-8 * SCALE_LAUNCHERS)};
  // Colour 1 only gives the sprite a frame to start with; it stays invisible until reloadGift puts
  // in the drawn colour.
  spriteGift_ = services_.sprite(hangItemGift(1), layer_);
  spriteGift_->setLoc(topBarPos_.x, topBarPos_.y);
  spriteGift_->setPriority(priority_ - 2);
  spriteGift_->setScale(GAME_ELEMENT_GLOBAL_SCALE, GAME_ELEMENT_GLOBAL_SCALE);
  spriteGift_->setVisible(false);

  cannonExplosionAnim_ = services_.atlas.createCannonExplosionAnim();
  cannonExplosionAnim_->setLayer(layer_);
  cannonExplosionAnim_->setLoc(topBarPos_.x, topBarPos_.y);
  cannonExplosionAnim_->setScale(0.5 * SCALE_LAUNCHERS, 0.5 * SCALE_LAUNCHERS);
  cannonExplosionAnim_->setVisible(false);

  pusher_ = services_.sprite(gameFrames::kCannonPush, layer_);
  pusher_->setPriority(priority_ - 2);
  pusher_->setScale(kCannonScale, kCannonScale);
  pusher_->setLoc(barPos_.x + a(15 * SCALE_LAUNCHERS), barPos_.y + a(-10 * SCALE_LAUNCHERS));
  // Until an aim moves it, the firing point is the pusher's resting place, so a launch without an
  // aim springs to where the pusher already is.
  firing_ = pusher_->getLoc();
}

// Prunes the list while answering, so the call changes the record.
bool GiftRecord::isTouching() {
  std::erase_if(parachuteContacts, [](const engine::Fixture& f) { return !f.isValid(); });
  return isCollided || !parachuteContacts.empty();
}

Launchers::~Launchers() { destroy(); }

bool Launchers::isTouchOnLauchers(double x, double y) const {
  const double h = services_.adjust(cannon::kHoldHalfSide);
  return barPos_.x - h < x && x < barPos_.x + h && barPos_.y - h < y && y < barPos_.y + h;
}

void Launchers::progressDrawPath(double x, double y) {
  const LaunchAim aim =
      launchAim(barPos_, {x, y}, services_.adjust(cannon::kMinPower), services_.adjust(cannon::kMaxPower));
  const double a = aim.angle;
  const engine::Vec2 g = followCannonRot(services_.adjust(cannon::kMuzzleDistance), a - cannon::kMuzzleTurn);
  // The gift must be placed before drawPath and updatePusher run, because both start from its
  // location. At -90 degrees the barrel points right and at -180 straight up.
  spriteGift_->setLoc(barPos_.x - g.x, barPos_.y + g.y);
  spriteGift_->setRot(a - 270);
  const engine::Vec2 s = followCannonRot(services_.adjust(35 * SCALE_LAUNCHERS), a - 20);
  cannonExplosionAnim_->setLoc(barPos_.x - s.x, barPos_.y + s.y);
  cannonExplosionAnim_->setRot(a - 270);
  // The art is drawn level: a shot to the right has a = -90 and turns it by -360, a shot straight
  // up has a = -180 and turns it by -450, a quarter turn back.
  bar_->setRot(a - 270);
  // Kept for launch, which applies whatever the last aim left here.
  giftLinear = aim.impulse;
  drawPath(giftLinear.x, giftLinear.y);
  updatePusher(a, aim.power);
}

// Only gravity bends the path; the wind that loop adds in flight is not part of these points.
engine::Vec2 Launchers::getTrajectoryPoint(double px, double py, double lx, double ly, double n) const {
  const engine::Vec2 g = physicsWorld_->gravity();
  const double t = kTrajectoryStep;
  return {px + n * t * lx + 0.5 * (n * n + n) * t * g.x, py + n * t * ly + 0.5 * (n * n + n) * t * g.y};
}

// Reuses the dots already in the list and makes new ones only when it runs short. The alpha is
// applied just at creation, so a list must be drawn with one alpha throughout. Points start from
// where spriteGift_ stands at the call; launch and reloadGift do not move it, so after a reload
// the faded dots start from the last aim's muzzle.
void Launchers::placeDots(std::vector<std::shared_ptr<cv::Sprite>>& dots, engine::Vec2 impulse, float alpha) {
  const int n = host_.getTrajectoryPointNumber();
  const engine::Vec2 from = spriteGift_->getLoc();
  for (int i = 1; i <= n; ++i) {
    // Dots lie half a step apart, so 10 dots reach as far as step 5.
    const engine::Vec2 p = getTrajectoryPoint(from.x, from.y, impulse.x, impulse.y, i / 2.0);
    const auto index = static_cast<std::size_t>(i - 1);
    if (index >= dots.size()) {
      auto dot = services_.sprite(gameFrames::kRedDot, layer_);
      dot->setColor(1, 1, 1, alpha);
      dots.push_back(dot);
    }
    dots[index]->setLoc(p.x, p.y);
    dots[index]->setVisible(true);
  }
  // Hides dots left over from a longer path. Without the floor of 0, a negative count would turn
  // into a huge index and leave the old dots showing.
  for (std::size_t i = static_cast<std::size_t>(std::max(n, 0)); i < dots.size(); ++i) dots[i]->setVisible(false);
}

void Launchers::drawPath(double linearX, double linearY) { placeDots(guidePoints_, {linearX, linearY}, 1.0f); }

void Launchers::showPreviousGuidePoints() {
  if (previousLinear_) placeDots(previousGuidePoints_, *previousLinear_, 0.2f);
}

void Launchers::hidePreviousGuidePoints() {
  for (const auto& d : previousGuidePoints_) d->setVisible(false);
}

void Launchers::hidePath() {
  for (const auto& d : guidePoints_) d->setVisible(false);
}

void Launchers::updatePusher(double a, double power) {
  const auto adj = [this](double v) { return services_.adjust(v); };
  const engine::Vec2 p = spriteGift_->getLoc();
  const engine::Vec2 h = followCannonRot(adj(14 * SCALE_LAUNCHERS), a);
  // The firing point lies 14 x 1.5 = 21 design units behind the gift, opposite to the launch
  // direction. At a = -90, h is (-21, 0) and the point falls to the gift's left.
  firing_ = {p.x + h.x, p.y - h.y};
  pusher_->setRot(a - 270);
  // The power's thresholds are lengths of the view class like the power itself.
  const double lo = adj(90 * SCALE_LAUNCHERS), hi = adj(3000 * SCALE_LAUNCHERS);
  // Maps the power to a share of the pull: 0 at lo and 1 at hi. In design units lo is 135 and hi
  // is 4500, so a power of 2317.5 gives 0.5 and draws the pusher back 50.25, midway between 21 and
  // 79.5. Powers above hi pull no further.
  const double f = (std::min(power, hi) - lo) / (hi - lo);
  const double d = adj(14 * SCALE_LAUNCHERS + (53 * SCALE_LAUNCHERS - 14 * SCALE_LAUNCHERS) * f);
  const engine::Vec2 back = followCannonRot(d, a);
  pusher_->setLoc(p.x + back.x, p.y - back.y);
}

void Launchers::animatePusher(std::function<void()> callback) {
  // A spring still under way is replaced, so two quick calls do not lead to two launches.
  if (pusherAnim_) pusherAnim_->stop();
  pusherAnim_ = cv::Animation::create(services_.framework, pusher_, 0.05, engine::EaseType::EaseIn);
  pusherAnim_->seekLoc(firing_.x, firing_.y);
  pusherAnim_->play([cb = std::move(callback)](cv::Animation&, cv::PlayContext&) { cb(); });
}

void Launchers::fireGift() {
  // The lambda holds a bare this, which is why destroy stops pusherAnim_.
  animatePusher([this] { launch(); });
}

// Runs when the pusher arrives. The loaded gift is only a sprite; it is hidden here and a new
// record with a body takes over its place, turn and colour.
void Launchers::launch() {
  const engine::Vec2 p = spriteGift_->getLoc();
  if (GameAudio* audio = host_.gameAudio()) audio->playShootGiftSound();
  host_.onGiftFired();
  spriteGift_->setVisible(false);
  cannonExplosionAnim_->setVisible(true);
  cannonExplosionAnim_->playAnimWithCallback("explosion", [](cv::SpriteSheet& s) { s.setVisible(false); });
  // gift_ now means the newest gift. An earlier one still waiting to vanish stays in flying_, but
  // the wind no longer reaches it.
  gift_ = getPhysicsGift(giftId);
  gift_->sprite->setRot(spriteGift_->getRot());
  gift_->moveRotAnim = cv::Animation::create(services_.framework, gift_->sprite, 5.0, engine::EaseType::Linear);
  gift_->moveRotAnim->moveRot(0, 0, 180);
  gift_->moveRotAnim->play();
  // The body was made at the origin, so it has to be moved to the muzzle and brought to rest
  // before the impulse sets its speed.
  gift_->body.setPosition(p);
  gift_->body.setLinearVelocity({0, 0});
  gift_->body.applyLinearImpulse(giftLinear);
  gift_->sprite->setLoc(p.x, p.y);
  hidePreviousGuidePoints();
  // Stored after the old dots are hidden; the next reloadGift draws this path faded.
  previousLinear_ = giftLinear;
  host_.onLaunchMade();
  // The first push of wind comes at once, inside the launch, and the timer continues from there.
  loop();
}

// Builds the body, fixture and sprite of one gift and enters it in flying_, which keeps the record
// alive until removeGift takes it out.
std::shared_ptr<GiftRecord> Launchers::getPhysicsGift(int id) {
  auto g = std::make_shared<GiftRecord>();
  g->giftId = id;
  // 16 x 0.6 = 9.6 design units.
  g->radius = services_.adjust(16) * GAME_ELEMENT_GLOBAL_SCALE;
  g->body = physicsWorld_->addBody(engine::BodyType::Dynamic, {0, 0});
  engine::FixtureDef def;
  def.friction = 1;
  def.restitution = 0.25;
  // The mask holds the gift category too, so two flying gifts can strike each other.
  def.filter = {GIFT_COLLISION_FILTER,
                static_cast<std::uint16_t>(GIFT_COLLISION_FILTER | GROUND_COLLISION_FILTER | ITEM_COLLSION_FILTER |
                                           OBSTACLE_COLLSION_FILTER),
                0};
  engine::Fixture circle = g->body.addCircle({}, g->radius, def);
  g->fixtures.push_back(circle);
  // The handler gets a weak pointer because the record holds the fixture; a strong one could keep
  // the record alive through its own handler.
  std::weak_ptr<GiftRecord> weak = g;
  circle.setContactHandler(
      [this, weak](engine::ContactPhase phase, engine::Fixture, engine::Fixture other, engine::Contact&) {
        if (auto self = weak.lock()) onGiftCollide(phase, self, other);
      });
  // The fixture resets the mass, so the gift's own mass goes on afterwards; without rotational
  // inertia, contacts do not turn it.
  g->body.setMassData(kGiftMass, 0.0);
  g->body.setAngularDamping(1);
  // Lets recordOf find this record from the other side of a contact.
  g->body.setOwner(g);
  g->sprite = services_.sprite(hangItemGift(id), layer_);
  g->sprite->setPriority(priority_ - 2);
  g->sprite->setScale(GAME_ELEMENT_GLOBAL_SCALE, GAME_ELEMENT_GLOBAL_SCALE);
  services_.followers.follow(g->sprite, g->body);
  flying_.push_back(g);
  return g;
}

void Launchers::loop() {
  // Cancel the due tick first, so a second start never doubles the wind.
  vnk::VNKTimer::cancelTimer(loopTimer_);
  loopTimer_.reset();
  // The due tick is already cancelled, so returning here ends the chain for good. A gift whose
  // launch has ended but which is not yet removed is still blown.
  if (!gift_ || gift_->isRemoved) return;
  const engine::Vec2 w = host_.getWindForce();
  const engine::Vec2 v = gift_->body.linearVelocity();
  // The wind adds up tick by tick: an adjusted 0.1 raises the speed by about 6 over 60 ticks.
  gift_->body.setLinearVelocity({v.x + services_.adjust(w.x), v.y + services_.adjust(w.y)});
  loopTimer_ = services_.timer.startTimer(1.0 / 60.0, [this] { loop(); });
}

void Launchers::stopLoop() {
  vnk::VNKTimer::cancelTimer(loopTimer_);
  loopTimer_.reset();
}

void Launchers::reloadGift() {
  const std::optional<int> id = host_.getItemIdFromXTree();
  // With nothing to load, the colour and the sprite's visibility stay as they were, so after a
  // launch the muzzle remains empty.
  if (!id) return;
  giftId = *id;
  if (previousLinear_) showPreviousGuidePoints();
  services_.replaceImage(*spriteGift_, hangItemGift(giftId));
  spriteGift_->setVisible(true);
}

void Launchers::removeGift(GiftRecord& gift) {
  if (gift.isRemoved) return;
  // Set before the teardown, so a second call returns at once instead of disposing twice.
  gift.isRemoved = true;
  gift.isPrepareDelete = true;
  vnk::VNKTimer::cancelTimer(gift.removalTimer);
  if (gift.moveRotAnim) gift.moveRotAnim->stop();
  safeDispose(gift.sprite);
  gift.body.destroy();
  // This must come last: the list may hold the final reference, and the gift may be gone
  // afterwards.
  std::erase_if(flying_, [&gift](const auto& g) { return g.get() == &gift; });
}

void Launchers::deleteGift(const std::shared_ptr<GiftRecord>& gift, const std::function<void()>& callback,
                           std::optional<double> delay) {
  // Runs even when there is no gift or it is already removed, so the caller's next step still
  // happens. The gift is checked afterwards, as the callback may itself have removed it.
  if (callback) callback();
  if (!gift || gift->isRemoved) return;
  if (delay && *delay > 0) {
    // The first deadline stands: a gift due in 1 s and asked for again with 3 s still goes after 1
    // s. A call without a delay overrides the wait.
    if (gift->removalTimer && gift->removalTimer->isPending()) return;
    std::weak_ptr<GiftRecord> weak = gift;
    // The bare this holds because destroy removes each gift in flying_, and removeGift cancels its
    // timer.
    gift->removalTimer = services_.timer.startTimer(*delay, [this, weak] {
      if (auto g = weak.lock()) removeGift(*g);
    });
  } else {
    removeGift(*gift);
  }
}

void Launchers::destroyLoadedGift() {
  stopLoop();
  // A launch still waiting for its pusher is called off.
  if (pusherAnim_) pusherAnim_->stop();
  // gift_ keeps pointing at the removed record, so its users must look at isRemoved, as loop does.
  // Earlier gifts in flying_ keep their own timers.
  if (gift_) deleteGift(gift_);
}

// Sorts a contact in stages: parachutes are tracked apart, an end clears the flag, and only a
// beginning is judged by the other record's tag.
void Launchers::onGiftCollide(engine::ContactPhase phase, const std::shared_ptr<GiftRecord>& gift,
                              engine::Fixture other) {
  auto rec = recordOf(other);
  // Every contact, in every phase, stops the spin.
  if (gift->moveRotAnim) gift->moveRotAnim->stop();
  // A parachute is collected by its own handler and the gift flies on through it untouched. Its
  // body goes within the step (its record may already be gone when this runs) and the end of
  // that contact never comes, so it is held apart from the flag below: otherwise the gift would
  // pass unseen through the next target it reaches.
  if (rec ? rec->tag == RecordTag::Arrow : other.isSensor()) {
    if (phase == engine::ContactBegin) gift->parachuteContacts.push_back(other);
    if (phase == engine::ContactEnd) std::erase(gift->parachuteContacts, other);
    return;
  }
  if (phase == engine::ContactEnd) {
    gift->isCollided = false;
    return;
  }
  if (phase != engine::ContactBegin) return;
  // Once its launch has ended a gift is only waiting to vanish: nothing it touches counts.
  if (rec && !gift->isLaunchEnded) {
    const RecordTag tag = rec->tag;
    // Read before the flag is set at the end. A gift already touching something can neither reach
    // a target or hanging gift nor miss on an obstacle, while ground and other gifts count
    // regardless.
    const bool touching = gift->isTouching();
    if ((tag == RecordTag::HangTarget || tag == RecordTag::Item) && !touching) {
      const engine::Vec2 gp = gift->body.position();
      const engine::Vec2 op = rec->body.position();
      const double dx = op.x - gp.x, dy = op.y - gp.y;
      const double dist = std::hypot(dx, dy);
      // The point on the gift's rim that faces the other body's position. With the gift at (0, 0),
      // radius 9.6 and the other at (30, 40), the distance is 50 and the point is (5.76, 7.68).
      // Coinciding centres use the centre itself, which avoids a division by zero.
      const double cx = dist > 0 ? gp.x + gift->radius * dx / dist : gp.x;
      const double cy = dist > 0 ? gp.y + gift->radius * dy / dist : gp.y;
      if (tag == RecordTag::HangTarget) {
        // The cast rests on the tag alone, so this tag must only be given to HangTarget records.
        host_.onGiftCollideWithTarget(gift, static_cast<HangTarget&>(*rec), cx, cy);
      } else {
        if (GameAudio* audio = host_.gameAudio()) audio->playGiftImpactSound();
        host_.onGiftCollideWithItem(gift, static_cast<HangItem&>(*rec), cx, cy);
      }
    } else if (tag == RecordTag::Ground || tag == RecordTag::Gift || (tag == RecordTag::Obstacle && !touching)) {
      if (GameAudio* audio = host_.gameAudio()) audio->playGiftImpactSound();
      // The impact sound may repeat as the gift bounces, but a miss is reported once per gift.
      if (!gift->isPrepareDelete) {
        gift->isPrepareDelete = true;
        host_.fireMissTarget(gift, 1.0);
      }
    }
  }
  // Also reached by contacts without a record and by gifts whose launch has ended.
  gift->isCollided = true;
}

void Launchers::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  stopLoop();
  if (pusherAnim_) pusherAnim_->stop();
  // A copy, because removeGift erases from flying_ while this loop runs; it also keeps each record
  // alive during its own removal.
  const auto pending = flying_;
  for (const auto& g : pending) removeGift(*g);
  gift_.reset();
  safeDispose(bar_);
  safeDispose(sprite_);
  safeDispose(spriteGift_);
  safeDispose(cannonExplosionAnim_);
  for (auto& d : guidePoints_) d->dispose();
  for (auto& d : previousGuidePoints_) d->dispose();
  guidePoints_.clear();
  previousGuidePoints_.clear();
  safeDispose(pusher_);
}

}  // namespace game
