/*
 * Keeps a prop's world transform and colour up to date lazily and passes news of changes to its
 * layer and children. Setters only mark things dirty; the work happens when a world value is asked
 * for, going up the parent chain first and comparing stamps to see whether anything moved. Change
 * notices travel the other way, from parent to children, so that the layer redraws whatever
 * follows a changed prop. Parents and children hold no ownership of each other, so each link is
 * checked for life before use.
 */
#include "engine/gfx/Prop.h"

#include <cmath>

#include "engine/gfx/Layer.h"

namespace engine {

std::shared_ptr<Prop> Prop::create() { return std::make_shared<Prop>(); }

Prop::~Prop() {
  // A parent that is itself being destroyed has expired, so liveParent() gives none and its list
  // is left alone.
  if (const Prop* parent = liveParent()) parent->forgetChild(this);
  // The children follow no parent from now on.
  for (const Child& child : children_) {
    if (child.live()) child.raw->changed();
  }
}

void Prop::forgetChild(const Prop* child) const {
  // Matched by raw pointer because a child in its destructor can no longer be found through its
  // weak reference.
  std::erase_if(children_, [&](const Child& c) { return c.raw == child; });
}

void Prop::tellChanged() const {
  // The layer's answer is kept so that a prop without children can skip repeated notices.
  if (slotLayer_) toldLayer_ = slotLayer_->slotChanged(*this, slot_);
  for (const Child& child : children_) {
    if (child.live()) child.raw->changed();
  }
}

void Prop::setPriority(int priority) {
  priority_ = priority;
  priorityChanged();
}

void Prop::clearPriority() {
  // Outside a layer the priority stays unset and getPriority() gives 0; inside one, a new number
  // is taken at once.
  priority_.reset();
  if (auto layer = layer_.lock()) {
    priority_ = layer->nextAutoPriority();
    layer->orderDirty();
  }
}

void Prop::priorityChanged() {
  if (auto layer = layer_.lock()) layer->orderDirty();
}

std::optional<Rect> Prop::getBounds() const {
  if (bounds_) return bounds_;
  if (deck_) return deck_->bounds(index_);
  return std::nullopt;
}

void Prop::setParent(const std::shared_ptr<Prop>& parent) {
  // A parent chain that loops back here would make the world transform endless; refuse it.
  for (auto p = parent; p; p = p->getParent()) {
    // The walk starts at the new parent itself, so a prop cannot be its own parent. A refused call
    // leaves the old parent in place.
    if (p.get() == this) return;
  }
  if (const Prop* old = liveParent()) old->forgetChild(this);
  parent_ = parent;
  parentRaw_ = parent.get();
  if (parent) {
    // A prop not owned by a shared pointer yields an expired reference here; shared records that,
    // so live() does not mistake it for a dead child.
    std::weak_ptr<const Prop> self = weak_from_this();
    const bool shared = !self.expired();
    parent->children_.push_back({std::move(self), this, shared});
  }
  worldDirty_ = true;
  changed();
}

void Prop::recomputeWorld() const {
  const Prop* parent = liveParent();
  if (parent) parent->refreshWorld();
  // The parent was refreshed first, so its stamp is current: if it went from 4 to 5 since this
  // prop recorded 4, the world values are made again.
  if (!worldDirty_ && parent == worldParent_ && (!parent || parent->worldStamp_ == worldParentStamp_)) return;
  if (parent) {
    world_ = parent->world() * localTransform();
    worldColor_ = color_ * parent->worldColor_;
    worldParentStamp_ = parent->worldStamp_;
  } else {
    // Alone: world() is local_ itself.
    localTransform();
    worldColor_ = color_;
    worldParentStamp_ = 0;
  }
  worldParent_ = parent;
  worldDirty_ = false;
  // The new stamp is how this prop's own children notice the change when they next refresh.
  ++worldStamp_;
}

Affine2 Prop::worldTransform() const {
  refreshWorld();
  return world();
}

Color Prop::worldColor() const {
  refreshWorld();
  return worldColor_;
}

Vec2 Prop::getWorldLoc() const {
  auto parent = parent_.lock();
  // The parent's transform is enough, because the pivot lands exactly on the location whatever the
  // prop's rotation and scale.
  return parent ? parent->worldTransform().apply(loc_) : loc_;
}

Vec2 Prop::worldToLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }

Vec2 Prop::localToWorld(Vec2 local) const { return worldTransform().apply(local); }

bool Prop::inside(Vec2 world, double pad) const {
  auto b = getBounds();
  if (!b) return false;
  Affine2 m = worldTransform();
  if (m.determinant() == 0.0) return false;  // squashed flat: covers no area
  Rect r = b->normalized();
  // The test is made in local space, so rotation needs no special care and pad scales with the
  // prop: at scale 2, a pad of 3 reaches 6 world units.
  Vec2 p = m.inverse().apply(world);
  return p.x >= r.xMin - pad && p.x <= r.xMax + pad && p.y >= r.yMin - pad && p.y <= r.yMax + pad;
}

void Prop::draw(DrawContext& context) const {
  if (deck_) deck_->draw(context, index_);
}

double Prop::getAttr(int attr) const {
  switch (attr) {
    case AttrX: return loc_.x;
    case AttrY: return loc_.y;
    case AttrZ: return locZ_;
    case AttrRotation: return rot_;
    case AttrScaleX: return scl_.x;
    case AttrScaleY: return scl_.y;
    case AttrScaleZ: return sclZ_;
    case AttrPivotX: return piv_.x;
    case AttrPivotY: return piv_.y;
    case AttrColorR: return color_.r;
    case AttrColorG: return color_.g;
    case AttrColorB: return color_.b;
    case AttrColorA: return color_.a;
    case AttrDeckIndex: return index_;
    default: return 0.0;
  }
}

void Prop::setAttr(int attr, double value) {
  // A tween that holds still sets the same value every step: nothing changes then.
  if (attr != AttrDeckIndex && Prop::getAttr(attr) == value) return;
  if (attr == AttrX || attr == AttrY || attr == AttrRotation || attr == AttrScaleX || attr == AttrScaleY ||
      attr == AttrPivotX || attr == AttrPivotY) {
    moved();
  } else {
    // Colour feeds the world colour but not the local transform, so only the world side is marked.
    if (attr == AttrColorR || attr == AttrColorG || attr == AttrColorB || attr == AttrColorA) worldDirty_ = true;
    changed();
  }
  switch (attr) {
    case AttrX: loc_.x = value; break;
    case AttrY: loc_.y = value; break;
    case AttrZ: locZ_ = value; break;
    case AttrRotation: rot_ = value; break;
    case AttrScaleX: scl_.x = value; break;
    case AttrScaleY: scl_.y = value; break;
    case AttrScaleZ: sclZ_ = value; break;
    case AttrPivotX: piv_.x = value; break;
    case AttrPivotY: piv_.y = value; break;
    case AttrColorR: color_.r = static_cast<float>(value); break;
    case AttrColorG: color_.g = static_cast<float>(value); break;
    case AttrColorB: color_.b = static_cast<float>(value); break;
    case AttrColorA: color_.a = static_cast<float>(value); break;
    // Step curves hand over whole numbers; round so 2.9999 still shows entry 3.
    case AttrDeckIndex:
      index_ = static_cast<int>(std::lround(value));
      // Forgets the cached rectangle, which belongs to the previous entry; oneRect() then asks the
      // deck again.
      oneRectEpoch_ = 0;
      break;
    default: break;
  }
}

}  // namespace engine
