/*
 * Builds a snowman from a level entry: the type and id select a collision box, which is converted
 * to view units and fixed to a static body that the sprite follows. An entry without a box stops
 * early and keeps just an empty record. Gifts find that record through the body's owner link and
 * judge the contact by its tag.
 */
#include "game/field/Obstacle.h"

#include "game/atlas/ArtCatalogue.h"
#include "game/field/BodyFollowers.h"
#include "game/field/FieldConstants.h"

namespace game {

std::optional<engine::Rect> obstacleDefinition(int obstacleType, int id) {
  // 60 wide and 200 tall, centred on the body.
  if (obstacleType == STATIC_OBSTACLE_TYPE && id == STATIC_OBSTACLE_SNOWMAN_ID) return engine::Rect{-30, -100, 30, 100};
  return std::nullopt;
}

Obstacle::Obstacle(const FieldServices& services, std::shared_ptr<cv::Layer> layer,
                   std::shared_ptr<engine::PhysicsWorld> physicsWorld, const LevelObstacle& data, int pri,
                   int /*index*/)
    : services_(services),
      layer_(std::move(layer)),
      physicsWorld_(std::move(physicsWorld)),
      data_(data),
      priority_(pri),
      record_(std::make_shared<PhysicsRecord>(RecordTag::Obstacle)) {
  const auto def = obstacleDefinition(data_.obstacleType, data_.id);
  // sprite_ stays null from here on, so users of the accessors must allow for that.
  if (!def) return;
  collisionRect_ = {services_.adjust(def->xMin), services_.adjust(def->yMin), services_.adjust(def->xMax),
                    services_.adjust(def->yMax)};
  sprite_ = services_.sprite(gameFrames::kSnowMan, layer_);
  sprite_->setPriority(priority_);
  if (isStaticObstacle()) initStaticObstacle();
}

Obstacle::~Obstacle() { destroy(); }

void Obstacle::initStaticObstacle() {
  record_->body = physicsWorld_->addBody(engine::BodyType::Static, {data_.x, data_.y});
  engine::FixtureDef def;
  // Meets gifts only; the gift's mask carries the obstacle bit in return, as both sides must
  // agree.
  def.filter = {OBSTACLE_COLLSION_FILTER, GIFT_COLLISION_FILTER, 0};
  record_->fixtures.push_back(record_->body.addRect(collisionRect_, def));
  record_->body.setOwner(record_);
  // The sprite is given no location here; it takes its place from the body.
  services_.followers.follow(sprite_, record_->body);
}

void Obstacle::destroy() {
  safeDispose(sprite_);
  record_->body.destroy();
}

}  // namespace game
