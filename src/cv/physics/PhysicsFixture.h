#pragma once
// A fixture of a framework body: the platform fixture with a name and a parameter copy.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/physics/Fixture.h"

namespace cv {

class PhysicsBody;

// Fixture parameters as a shape description gives them; each applies only when present (a
// value of 0 counts as present). pe_fixture_id names the fixture unless name is also given.
struct PhysicsFixtureParams {
  struct Filter {
    std::optional<std::uint16_t> categoryBits;
    std::optional<std::uint16_t> maskBits;
    std::optional<std::int16_t> groupIndex;
  };
  std::optional<std::string> name;
  std::optional<std::string> pe_fixture_id;
  std::optional<double> density;
  std::optional<double> friction;
  std::optional<double> restitution;
  std::optional<Filter> filter;
};

class PhysicsFixture {
public:
  PhysicsFixture(engine::Fixture fixture, PhysicsBody* body) : fixture_(fixture), body_(body) {}

  void copyParams(const PhysicsFixtureParams& params);
  void setName(std::string name) { name_ = std::move(name); }
  const std::optional<std::string>& getName() const { return name_; }
  // Destroys the platform fixture and takes it out of its body's list.
  void destroy();

  // The platform fixture (material, filter, sensor and the rest stay reachable through it).
  engine::Fixture& fixture() { return fixture_; }
  const engine::Fixture& fixture() const { return fixture_; }
  PhysicsBody* body() const { return body_; }
  // Whether the body's collision handler is attached to it.
  bool reportsCollisions() const { return reportsCollisions_; }

private:
  friend class PhysicsBody;
  engine::Fixture fixture_;
  PhysicsBody* body_;
  std::optional<std::string> name_;
  bool reportsCollisions_ = false;
};

}  // namespace cv
