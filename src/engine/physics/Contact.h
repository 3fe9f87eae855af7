#pragma once
// What a contact handler learns about one contact. It is a view valid only during the handler's
// call; the normal points from the handler's own fixture towards the other one.
#include <vector>

#include "engine/core/Types.h"

class b2Contact;
struct b2ContactImpulse;

namespace engine {

class Contact {
public:
  // Wraps a contact of a world with the given metres per design unit. Built by the world only.
  Contact(b2Contact* contact, const b2ContactImpulse* impulse, double metersPerUnit, bool flipped);

  // True while the two shapes overlap.
  bool isTouching() const;
  // The unit normal from the handler's own fixture towards the other.
  Vec2 normal() const;
  // The contact points in world design units (none, one or two).
  std::vector<Vec2> points() const;
  // The sum of the normal impulses over the points (post-solve only, else 0), in kilograms times
  // design units per second.
  double normalImpulse() const;
  // The sum of the tangent impulses over the points (post-solve only, else 0).
  double tangentImpulse() const;
  // Turns the contact off for the current step (pre-solve) so that it pushes nothing.
  void setEnabled(bool enabled);
  // True unless the contact was turned off for this step.
  bool isEnabled() const;
  // Overrides the friction of this contact.
  void setFriction(double friction);
  // Overrides the restitution of this contact.
  void setRestitution(double restitution);

private:
  b2Contact* contact_;
  const b2ContactImpulse* impulse_;
  double metersPerUnit_;
  bool flipped_;
};

}  // namespace engine
