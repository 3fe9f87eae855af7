#pragma once
// Conversions between the engine's physics units and Box2D's, shared by the physics sources.
#include <box2d/box2d.h>

#include <numbers>

#include "engine/physics/PhysicsTypes.h"

namespace engine::physics_detail {

// Degrees in one radian: the engine speaks degrees, Box2D radians.
inline constexpr double kDegPerRad = 180.0 / std::numbers::pi;

// An angle (or angular speed) in degrees as Box2D's radians.
inline float rad(double degrees) { return static_cast<float>(degrees / kDegPerRad); }

// Box2D's body type for the engine's.
inline b2BodyType toB2(BodyType type) {
  switch (type) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
  }
  return b2_staticBody;
}

}  // namespace engine::physics_detail
