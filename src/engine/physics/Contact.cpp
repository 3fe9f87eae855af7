/*
 * Presents one Box2D contact from the side of the fixture whose handler is being called. It holds
 * borrowed pointers, turns directions over when flipped_ is set, and divides by metersPerUnit_ to
 * give design units. The setters act on the Box2D contact directly, with no queue.
 */
#include "engine/physics/Contact.h"

#include <box2d/box2d.h>

namespace engine {

Contact::Contact(b2Contact* contact, const b2ContactImpulse* impulse, double metersPerUnit, bool flipped)
    : contact_(contact), impulse_(impulse), metersPerUnit_(metersPerUnit), flipped_(flipped) {}

bool Contact::isTouching() const { return contact_->IsTouching(); }

Vec2 Contact::normal() const {
  // With no manifold points, as for sensors, GetWorldManifold fills nothing in and wm would be
  // read uninitialised.
  if (contact_->GetManifold()->pointCount == 0) return {};
  b2WorldManifold wm;
  contact_->GetWorldManifold(&wm);
  Vec2 n(wm.normal.x, wm.normal.y);
  // Box2D's normal runs from its fixture A to its fixture B.
  return flipped_ ? -n : n;
}

std::vector<Vec2> Contact::points() const {
  std::vector<Vec2> out;
  const int count = contact_->GetManifold()->pointCount;
  if (count == 0) return out;
  b2WorldManifold wm;
  contact_->GetWorldManifold(&wm);
  for (int i = 0; i < count; ++i) out.emplace_back(wm.points[i].x / metersPerUnit_, wm.points[i].y / metersPerUnit_);
  return out;
}

double Contact::normalImpulse() const {
  if (!impulse_) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < impulse_->count; ++i) sum += impulse_->normalImpulses[i];
  // 2 kg m/s at 0.01 metres per unit gives 200.
  return sum / metersPerUnit_;
}

double Contact::tangentImpulse() const {
  if (!impulse_) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < impulse_->count; ++i) sum += impulse_->tangentImpulses[i];
  // The tangent turns with the normal, so this signed sum changes sign too; normal impulses are
  // plain magnitudes.
  return (flipped_ ? -sum : sum) / metersPerUnit_;
}

// Box2D enables the contact again at its next update, so a lasting exception must be repeated in
// each pre-solve.
void Contact::setEnabled(bool enabled) { contact_->SetEnabled(enabled); }
bool Contact::isEnabled() const { return contact_->IsEnabled(); }
void Contact::setFriction(double friction) { contact_->SetFriction(static_cast<float>(friction)); }
void Contact::setRestitution(double restitution) { contact_->SetRestitution(static_cast<float>(restitution)); }

}  // namespace engine
