#pragma once
// A snowman standing on the play field: a static box that ends a launch like the ground, with
// its sprite. Only the snowman (static type, id 100) has a definition; an entry of another type
// or id gets no body and no sprite, and is reported by the level reader's checks instead.
#include <memory>
#include <optional>

#include "engine/core/Types.h"

#include "game/field/FieldServices.h"
#include "game/field/PhysicsRecord.h"
#include "game/field/SpriteAccessors.h"
#include "game/level/LevelRecord.h"

namespace game {

inline constexpr int STATIC_OBSTACLE_TYPE = 1;
inline constexpr int DYNAMIC_OBSTACLE_TYPE = 2;
inline constexpr int STATIC_OBSTACLE_SNOWMAN_ID = 100;

// The collision box of an obstacle definition round the body's position, in design units before
// iPhoneAdjust; none when the pair has no definition.
std::optional<engine::Rect> obstacleDefinition(int obstacleType, int id);

class Obstacle : public SpriteAccessors<Obstacle> {
public:
  Obstacle(const FieldServices& services, std::shared_ptr<cv::Layer> layer,
           std::shared_ptr<engine::PhysicsWorld> physicsWorld, const LevelObstacle& data, int pri, int index);
  ~Obstacle();
  Obstacle(const Obstacle&) = delete;
  Obstacle& operator=(const Obstacle&) = delete;

  // Destroys the sprite and the body; harmless when repeated.
  void destroy();
  bool isStaticObstacle() const { return data_.obstacleType == STATIC_OBSTACLE_TYPE; }
  bool isDynamicObstacle() const { return data_.obstacleType == DYNAMIC_OBSTACLE_TYPE; }

  const LevelObstacle& data() const { return data_; }
  // The box in view-class units round the body's position.
  const engine::Rect& collisionRect() const { return collisionRect_; }
  const std::shared_ptr<PhysicsRecord>& record() const { return record_; }
  const std::shared_ptr<cv::Sprite>& sprite() const { return sprite_; }
  const std::shared_ptr<cv::Sprite>& accessedSprite() const { return sprite_; }

private:
  void initStaticObstacle();

  const FieldServices& services_;
  std::shared_ptr<cv::Layer> layer_;
  std::shared_ptr<engine::PhysicsWorld> physicsWorld_;
  LevelObstacle data_;
  int priority_;
  engine::Rect collisionRect_;
  std::shared_ptr<PhysicsRecord> record_;
  std::shared_ptr<cv::Sprite> sprite_;
};

}  // namespace game
