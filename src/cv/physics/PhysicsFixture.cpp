/*
 * Writes the parameters that are present through to the platform fixture and takes a destroyed
 * fixture out of its body's list.
 */
#include "cv/physics/PhysicsFixture.h"

#include "cv/physics/PhysicsBody.h"

namespace cv {

void PhysicsFixture::copyParams(const PhysicsFixtureParams& params) {
  if (params.pe_fixture_id) name_ = *params.pe_fixture_id;
  if (params.name) name_ = *params.name;
  if (params.density) fixture_.setDensity(*params.density);
  if (params.friction) fixture_.setFriction(*params.friction);
  if (params.restitution) fixture_.setRestitution(*params.restitution);
  if (params.filter) {
    // Starts from the current filter, so parameters with only maskBits keep the category and
    // group.
    engine::CollisionFilter f = fixture_.filter();
    if (params.filter->categoryBits) f.category = *params.filter->categoryBits;
    if (params.filter->maskBits) f.mask = *params.filter->maskBits;
    if (params.filter->groupIndex) f.group = *params.filter->groupIndex;
    fixture_.setFilter(f);
  }
}

void PhysicsFixture::destroy() {
  fixture_.destroy();
  // The list entry is matched by wrapper address, not by the destroyed platform fixture.
  if (body_) body_->forget(this);  // may release this object: nothing follows
}

}  // namespace cv
