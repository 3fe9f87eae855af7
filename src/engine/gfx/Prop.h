#pragma once
// The node of the scene graph: a transform, a colour and a deck entry, drawn through a layer.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/action/Attribute.h"
#include "engine/core/Types.h"
#include "engine/gfx/Affine2.h"
#include "engine/gfx/BlendMode.h"
#include "engine/gfx/Deck.h"
#include "engine/gfx/DrawEpoch.h"
#include "engine/gfx/Renderer.h"

namespace engine {

class Layer;

// A prop's local transform is translate(loc) * rotate(rot) * scale(scl) * translate(-piv): the
// pivot is the local point that sits at the location. A parent link (weak: ownership lives with
// whoever holds the prop) makes the world transform parent's world * local, and multiplies the
// colour by the parent's world colour. Visibility is the prop's own (callers pass it down).
//
// Coordinates are those of the layer (y grows downwards). Props are drawn by a layer they are
// inserted into, sorted by ascending priority, equal priorities in insertion order.
class Prop : public AttributeTarget, public std::enable_shared_from_this<Prop> {
public:
  // A new prop at the origin with no deck.
  static std::shared_ptr<Prop> create();

  Prop() = default;
  ~Prop() override;
  Prop(const Prop&) = delete;
  Prop& operator=(const Prop&) = delete;

  // Location (x, y and a depth z that only orders nothing and is kept for callers).
  // Setting what a prop already has changes nothing, so that layout passes that set every frame
  // leave what the layer keeps alone.
  void setLoc(double x, double y) {
    if (x == loc_.x && y == loc_.y) return;
    loc_ = {x, y};
    moved();
  }
  void setLoc(double x, double y, double z) {
    locZ_ = z;
    setLoc(x, y);
  }
  Vec2 getLoc() const { return loc_; }
  double getLocZ() const { return locZ_; }
  void setLocZ(double z) { locZ_ = z; }
  // Rotation in degrees, from +x towards +y (clockwise on screen, since y is down).
  void setRot(double degrees) {
    if (degrees == rot_) return;
    rot_ = degrees;
    moved();
  }
  double getRot() const { return rot_; }
  // Scale along x, y (and z, kept for callers).
  void setScl(double x, double y) {
    if (x == scl_.x && y == scl_.y) return;
    scl_ = {x, y};
    moved();
  }
  void setScl(double x, double y, double z) {
    sclZ_ = z;
    setScl(x, y);
  }
  Vec2 getScl() const { return scl_; }
  double getSclZ() const { return sclZ_; }
  // The pivot: the local point placed at the location and turned about.
  void setPiv(double x, double y) {
    if (x == piv_.x && y == piv_.y) return;
    piv_ = {x, y};
    moved();
  }
  Vec2 getPiv() const { return piv_; }

  // The colour, straight (not premultiplied), each component 0..1.
  void setColor(Color color) {
    if (color == color_) return;
    color_ = color;
    worldDirty_ = true;
    changed();
  }
  void setColor(float r, float g, float b, float a) { setColor(Color{r, g, b, a}); }
  Color getColor() const { return color_; }
  // Visibility of the prop itself; an invisible prop is neither drawn nor picked.
  virtual void setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    changed();
  }
  bool isVisible() const { return visible_; }
  // The blend mode of its draws (premultiplied alpha by default).
  void setBlendMode(BlendMode mode) {
    if (mode == blend_) return;
    blend_ = mode;
    changed();
  }
  BlendMode getBlendMode() const { return blend_; }

  // Draw priority: lower draws first. A prop whose priority is cleared gets the next number of
  // its layer's insertion counter when inserted (or at once when already inserted), so it draws
  // after every prop inserted before it with a priority counted the same way.
  virtual void setPriority(int priority);
  virtual int getPriority() const { return priority_.value_or(0); }
  // Clears the priority (see setPriority).
  void clearPriority();
  // True while the priority is set.
  bool hasPriority() const { return priority_.has_value(); }

  // The deck drawn and the entry of it (from 1).
  void setDeck(std::shared_ptr<Deck> deck) {
    if (deck == deck_) return;
    deck_ = std::move(deck);
    oneRectEpoch_ = 0;
    changed();
  }
  const std::shared_ptr<Deck>& getDeck() const { return deck_; }
  void setIndex(int index) {
    if (index == index_) return;
    index_ = index;
    oneRectEpoch_ = 0;
    changed();
  }
  int getIndex() const { return index_; }

  // Explicit local bounds, which take the place of the deck's; clearBounds goes back to the deck.
  void setBounds(const Rect& bounds) { bounds_ = bounds; }
  void clearBounds() { bounds_.reset(); }
  // The local bounds: explicit ones, else the deck entry's, else none.
  virtual std::optional<Rect> getBounds() const;

  // The parent whose transform and colour the prop follows (a weak link), or none.
  virtual void setParent(const std::shared_ptr<Prop>& parent);
  std::shared_ptr<Prop> getParent() const { return parent_.lock(); }

  // The transform from local to parent coordinates (computed again only after it changed).
  const Affine2& localTransform() const {
    // Sine and cosine only when the transform moved: most props stand still most frames.
    if (localDirty_) computeLocal();
    return local_;
  }
  // The transform from local to layer (world) coordinates, through every parent.
  Affine2 worldTransform() const;
  // The colour with every parent's colour multiplied in.
  Color worldColor() const;
  // The world position of the location.
  Vec2 getWorldLoc() const;
  // World (layer) coordinates to the prop's local coordinates, and back.
  Vec2 worldToLocal(Vec2 world) const;
  Vec2 localToWorld(Vec2 local) const;
  // True when the world point lies inside the bounds (edges included), grown by pad local units.
  bool inside(Vec2 world, double pad = 0.0) const;

  // The layer the prop is inserted into, or none.
  std::shared_ptr<Layer> getLayer() const { return layer_.lock(); }

  // Draws the prop with the context's transform already being this prop's local-to-pixel one.
  // The default draws the deck entry; text boxes and other kinds draw themselves, and say so
  // with drawsItself() or drawsItselfAlike().
  virtual void draw(DrawContext& context) const;

  // Tells the layer drawing the prop that what it draws changed, and every prop that follows it:
  // they are drawn afresh in the next frame. The setters call it; a kind that draws itself alike
  // calls it whenever its own state changes.
  void changed() const {
    // A prop moved and turned before a frame is told twice; once its slot is marked, and with no
    // children to tell, the second time has nothing to do.
    if (toldLayer_ && children_.empty()) return;
    tellChanged();
  }

  double getAttr(int attr) const override;
  void setAttr(int attr, double value) override;

protected:
  // How the prop draws: its deck's entry (kept from frame to frame when the deck repeats its
  // draws), its own draw that repeats until it calls changed(), or its own draw, never kept.
  enum class DrawKind : std::uint8_t { Deck, OwnAlike, Own };
  // For kinds whose draw is their own rather than their deck's and may differ every frame.
  void drawsItself() { drawKind_ = DrawKind::Own; }
  // For kinds whose own draw repeats exactly, for the same transform, colour, blend and clip,
  // until they call changed() (or DrawEpoch advances).
  void drawsItselfAlike() { drawKind_ = DrawKind::OwnAlike; }

private:
  friend class Layer;
  // Tells the layer that its drawing order has to be sorted again.
  void priorityChanged();
  // The local transform changed: it and the world one are computed again when next wanted.
  void moved() {
    localDirty_ = true;
    worldDirty_ = true;
    changed();
  }
  // Marks the slot and tells the children (see changed).
  void tellChanged() const;
  // Takes a child out of the list of those told.
  void forgetChild(const Prop* child) const;
  // The parent while it lives (the weak link has not expired), else none; no reference is taken.
  const Prop* liveParent() const { return parent_.expired() ? nullptr : parentRaw_; }
  // Brings the world transform (world()) and worldColor_ up to date with this prop and every
  // parent. A prop that follows no parent has its local transform as its world one: it is used
  // as it stands, without a copy.
  void refreshWorld() const {
    if (worldParent_ || !parent_.expired()) {
      recomputeWorld();
    } else if (worldDirty_) {
      localTransform();
      worldColor_ = color_;
      worldDirty_ = false;
      ++worldStamp_;
    }
  }
  void recomputeWorld() const;
  // Makes local_ again from the location, turn, scale and pivot.
  void computeLocal() const {
    // translation(loc) * rotation(rot) * scaling(scl) * translation(-piv), made at once: the
    // same products and sums, in the same order, without the ones by zero and one.
    const Affine2 r = rot_ == 0.0 ? Affine2::identity() : Affine2::rotation(rot_);
    const double a = r.a * scl_.x, b = r.b * scl_.x, c = r.c * scl_.y, d = r.d * scl_.y;
    local_ = {a, b, c, d, a * -piv_.x + c * -piv_.y + loc_.x, b * -piv_.x + d * -piv_.y + loc_.y};
    localDirty_ = false;
  }
  // The deck entry's rectangle (Deck::oneRect), asked of the deck again only after the entry or
  // DrawEpoch moved (a deck that repeats its draws keeps what it answers until then); none when
  // the entry is not one.
  const Deck::OneRect* oneRect() const {
    const std::uint64_t now = DrawEpoch::now();
    if (oneRectEpoch_ != now) {
      hasOneRect_ = deck_->oneRect(index_, oneRect_);
      oneRectEpoch_ = now;
    }
    return hasOneRect_ ? &oneRect_ : nullptr;
  }
  // The world transform as refreshWorld() last made it.
  const Affine2& world() const { return worldParent_ ? world_ : local_; }

  // What every frame's walk reads, side by side so that a prop costs few cache lines.
  bool visible_ = true;
  mutable bool worldDirty_ = true;
  mutable bool localDirty_ = true;
  BlendMode blend_;
  int index_ = 1;
  std::shared_ptr<Deck> deck_;
  std::weak_ptr<Prop> parent_;
  Prop* parentRaw_ = nullptr;  // what parent_ points at; used only while parent_ lives
  // The world transform and colour (world_, worldColor_ below) are kept until this prop or a
  // parent changes. A parent's change shows as a new worldStamp_ of the parent, so a child needs
  // no list of its children.
  mutable const Prop* worldParent_ = nullptr;
  mutable std::uint64_t worldStamp_ = 0;  // counts the recomputations of world_
  // What the layer drawing the prop last handed to it: the local-to-pixel transform and the draw
  // colour, valid while the layer's view stamp and the world stamp are those recorded.
  mutable const Layer* pixelsLayer_ = nullptr;
  mutable std::uint64_t pixelsViewStamp_ = 0;
  mutable std::uint64_t pixelsWorldStamp_ = 0;
  mutable ColorBytes drawBytes_;
  DrawKind drawKind_ = DrawKind::Deck;
  mutable Affine2 pixels_;
  Vec2 scl_{1.0, 1.0};
  // What a moving prop's transform and colour are made from, and what they make.
  Vec2 loc_;
  double rot_ = 0.0;
  Vec2 piv_;
  Color color_;
  mutable Affine2 local_;
  // What oneRect() last answered, and the DrawEpoch it holds for (0: none).
  mutable Deck::OneRect oneRect_;
  mutable std::uint64_t oneRectEpoch_ = 0;
  mutable bool hasOneRect_ = false;
  mutable Affine2 world_;
  mutable Color worldColor_;
  mutable Color drawColor_;
  mutable std::uint64_t worldParentStamp_ = 0;
  // Where the layer keeps what the prop drew (see Layer::render): the layer, while the prop is
  // in it, and the slot.
  mutable const Layer* slotLayer_ = nullptr;
  mutable std::uint32_t slot_ = 0;
  // True while the slot is marked to be drawn afresh since this prop last told it so.
  mutable bool toldLayer_ = false;
  // The props that follow this one, told of every change that moves them too. A child takes
  // itself out when it leaves; one that goes while its parent is going (a group's member) is
  // known by its expired reference.
  struct Child {
    std::weak_ptr<const Prop> ref;
    const Prop* raw;
    bool shared;  // ref was taken (a prop not owned by a shared pointer has none)
    bool live() const { return !shared || !ref.expired(); }
  };
  mutable std::vector<Child> children_;

  double locZ_ = 0.0;
  double sclZ_ = 1.0;

  std::optional<int> priority_;
  std::optional<Rect> bounds_;
  // Layer membership, kept by Layer.
  std::weak_ptr<Layer> layer_;
  std::uint64_t insertSeq_ = 0;
};

}  // namespace engine
