#pragma once
// The game record a physics body links back to. A contact handler finds the other party's
// record through the other fixture's body and acts on its tag.
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Fixture.h"
#include "engine/physics/PhysicsOwner.h"

namespace game {

enum class RecordTag { Ground, Gift, HangTarget, Item, Joint, Obstacle, Arrow };

// The name a tag goes by in logs and tables.
inline const char* tagName(RecordTag tag) {
  switch (tag) {
    case RecordTag::Ground: return "ground";
    case RecordTag::Gift: return "gift";
    case RecordTag::HangTarget: return "hangTarget";
    case RecordTag::Item: return "item";
    case RecordTag::Joint: return "joint";
    case RecordTag::Obstacle: return "obstacle";
    case RecordTag::Arrow: return "arrow";
  }
  return "";
}

struct PhysicsRecord : engine::PhysicsOwner {
  explicit PhysicsRecord(RecordTag t) : tag(t) {}
  RecordTag tag;
  engine::Body body;
  std::vector<engine::Fixture> fixtures;
};

// The record of the body a fixture belongs to, or none.
inline std::shared_ptr<PhysicsRecord> recordOf(const engine::Fixture& fixture) {
  return fixture.body().ownerAs<PhysicsRecord>();
}

}  // namespace game
