#pragma once
// Small value types of the physics world: body kinds, contact phases, collision filters and
// fixture parameters. Lengths are in design units, angles in degrees.
#include <cstdint>

namespace engine {

// How a body moves: static bodies never move, kinematic ones move only as told, dynamic ones
// answer forces and contacts.
enum class BodyType { Static, Kinematic, Dynamic };

// The four phases of a contact, one bit each so that a handler can ask for several.
enum ContactPhase : unsigned {
  ContactBegin = 1u,
  ContactEnd = 2u,
  ContactPreSolve = 4u,
  ContactPostSolve = 8u,
  ContactAllPhases = 15u
};

// Which shapes may touch: two shapes touch only when the category of each is in the mask of the
// other, unless they share a non-zero group (positive: always touch, negative: never).
struct CollisionFilter {
  std::uint16_t category = 0x0001;
  std::uint16_t mask = 0xFFFF;
  std::int16_t group = 0;

  constexpr bool operator==(const CollisionFilter&) const = default;
};

// Material and filter of a new fixture.
struct FixtureDef {
  double density = 0.0;  // kilograms per square metre
  double friction = 0.2;
  double restitution = 0.0;
  bool sensor = false;
  CollisionFilter filter;
};

// Stiffness and damping of a weld joint (Box2D's rotational values); both 0 make it rigid.
struct WeldJointDef {
  double stiffness = 0.0;
  double damping = 0.0;
};

// The kind of shape a fixture holds.
enum class ShapeType { Circle, Polygon, Edge, Chain };

}  // namespace engine
