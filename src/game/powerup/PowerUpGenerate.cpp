/*
 * Makes the gifts, steers them on a timer that restarts itself, and removes them at a contact.
 * Creation puts each record in a list, the drift step walks that list, and the contact handler
 * takes the record out again after paying any bonus. init has to run before creation, and the
 * drift loop is started and stopped apart from both.
 */
#include "game/powerup/PowerUpGenerate.h"

#include <cmath>

#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/engine/GameStates.h"
#include "game/field/BodyFollowers.h"
#include "game/field/FieldServices.h"

namespace game {

namespace {

constexpr double kTick = 1.0 / 60.0;

}  // namespace

PowerUpGenerate::PowerUpGenerate(Services services) : s_(std::move(services)) {}

// The timer's callback holds a bare this, so a pending step must be cancelled before the object
// goes.
PowerUpGenerate::~PowerUpGenerate() { stopLoop(); }

void PowerUpGenerate::init(std::shared_ptr<cv::Layer> layer, std::shared_ptr<engine::PhysicsWorld> physicsWorld) {
  layer_ = std::move(layer);
  physicsWorld_ = std::move(physicsWorld);
  list_.clear();
}

std::shared_ptr<PowerUpArrow> PowerUpGenerate::makeOne(engine::Vec2 at, int priority) {
  auto arrow = std::make_shared<PowerUpArrow>();
  arrow->sprite = s_.field.sprite(gameFrames::kParachuteGift, layer_);
  arrow->sprite->setPriority(priority);
  arrow->sprite->setScale(kSpriteScale, kSpriteScale);
  arrow->body = physicsWorld_->addBody(engine::BodyType::Dynamic, at);
  engine::FixtureDef def;
  def.sensor = true;
  def.filter = {ITEM_COLLSION_FILTER, static_cast<std::uint16_t>(GIFT_COLLISION_FILTER | GROUND_COLLISION_FILTER), 0};
  // Reads the scale back, so setScale must come first: a frame 100 wide at scale 0.6 gives 100 *
  // 0.6 / 2 = 30.
  const double radius = arrow->sprite->getWidth() * std::abs(arrow->sprite->getScl().x) / 2;
  engine::Fixture circle = arrow->body.addCircle({}, radius, def);
  arrow->fixtures.push_back(circle);
  // A strong reference in the handler would keep the record alive for as long as the handler
  // itself.
  std::weak_ptr<PowerUpArrow> weak = arrow;
  circle.setContactHandler(
      [this, weak](engine::ContactPhase phase, engine::Fixture, engine::Fixture other, engine::Contact&) {
        if (auto self = weak.lock()) onPowerUpCollide(phase, *self, other);
      });
  arrow->body.setMassData(kMass, 0.0);
  arrow->body.setOwner(arrow);
  s_.field.followers.follow(arrow->sprite, arrow->body);
  return arrow;
}

void PowerUpGenerate::createPowerUpArrows(int count, double x, double y, int priority) {
  if (!layer_ || !physicsWorld_) return;
  for (int i = 0; i < count; ++i) {
    const auto dx = static_cast<double>(s_.field.random.integer(-100, 100));
    // Both bounds can be drawn: for y = -300 the gift starts between -350 and -290.
    const auto dy = static_cast<double>(s_.field.random.integer(-50, 10));
    auto arrow = makeOne({x + dx, y + dy}, priority);
    // Holds until the next drift step, which replaces both components.
    arrow->body.setLinearVelocity({0, 10});
    list_.push_back(std::move(arrow));
  }
}

void PowerUpGenerate::loop() {
  // Cancelling first keeps a single chain of steps when loop is called from outside while one is
  // pending.
  vnk::VNKTimer::cancelTimer(loopTimer_);
  loopTimer_.reset();
  for (const auto& arrow : list_) {
    // Only the wind's sign counts; no wind drifts left.
    const double wx = s_.windForce ? s_.windForce().x : 0;
    const double drift = s_.field.adjust(20);
    arrow->body.setLinearVelocity({wx > 0 ? drift : -drift, s_.field.adjust(70)});
  }
  // Re-arms with an empty list too, so gifts made later drift without a new start.
  loopTimer_ = s_.field.timer.startTimer(kTick, [this] { loop(); });
}

void PowerUpGenerate::stopLoop() {
  vnk::VNKTimer::cancelTimer(loopTimer_);
  loopTimer_.reset();
}

void PowerUpGenerate::destroyPowerUp(PowerUpArrow& arrow) {
  if (arrow.isRemoved) return;
  arrow.isRemoved = true;
  // Keep the record alive until this call is done: the list may hold its last reference.
  std::shared_ptr<PowerUpArrow> keep;
  // The predicate copies the pointer before the entry is erased. A record already popped by
  // destroyPowerUpList is not found here, and that caller keeps it alive.
  std::erase_if(list_, [&arrow, &keep](const auto& a) {
    if (a.get() != &arrow) return false;
    keep = a;
    return true;
  });
  arrow.body.destroy();
  safeDispose(arrow.sprite);
}

void PowerUpGenerate::destroyPowerUpList(std::vector<std::shared_ptr<PowerUpArrow>>& list) {
  // Taking the last entry afresh each round stays valid even if destroyPowerUp erases from this
  // same list.
  while (!list.empty()) {
    auto last = list.back();
    list.pop_back();
    destroyPowerUp(*last);
  }
}

void PowerUpGenerate::onPowerUpCollide(engine::ContactPhase phase, PowerUpArrow& arrow, engine::Fixture other) {
  if (phase == engine::ContactEnd) {
    // isRemoved stays set, so the end of a contact cannot let a removed gift pay again.
    arrow.isCollided = false;
    return;
  }
  if (phase != engine::ContactBegin || arrow.isRemoved || arrow.isCollided) return;
  arrow.isCollided = true;
  const auto rec = recordOf(other);
  if (rec && rec->tag == RecordTag::Gift) {
    const int bonus = static_cast<int>(s_.field.random.integer(2, 3));
    // Read before destroyPowerUp, which gives up the body.
    const engine::Vec2 at = arrow.body.position();
    // The engine adds the launches and shows the rising "+n" with the launches icon.
    if (s_.addBonusShootTime) s_.addBonusShootTime(bonus, at.x, at.y);
  }
  // The world applies the body's destruction once the step is over.
  destroyPowerUp(arrow);
}

}  // namespace game
