#pragma once
// A render layer: a viewport, a partition of props drawn and picked through it, an optional
// camera. The layer is itself a prop, so it follows the transform and colour of its parent (the
// scene that owns it): world points go through the camera's view, then the layer's own world
// transform (so a sliding scene slides the whole view on screen), then the viewport.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/Camera.h"
#include "engine/gfx/DrawContext.h"
#include "engine/gfx/Prop.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Viewport.h"

namespace engine {

class Layer : public Prop {
public:
  // An empty layer with a viewport of the given pixel size spanning as many world units, y down.
  static std::shared_ptr<Layer> create(int pixelWidth = 0, int pixelHeight = 0);

  ~Layer() override;

  // Viewport: pixel rectangle, world scale (negative y for y down) and origin offset.
  void setViewport(const Viewport& viewport) { viewport_ = viewport; }
  const Viewport& viewport() const { return viewport_; }
  void setViewportRect(const PixelRect& pixels) { viewport_.pixels = pixels; }
  void setViewportScale(double worldWidth, double worldHeight) { viewport_.scale = {worldWidth, worldHeight}; }
  void setViewportOffset(double x, double y) { viewport_.offset = {x, y}; }

  // The camera, or none (the identity view).
  void setCamera(std::shared_ptr<Camera> camera) { camera_ = std::move(camera); }
  const std::shared_ptr<Camera>& camera() const { return camera_; }

  // Inserts a prop (it leaves any other layer); a prop already here stays where it is in the order.
  // A prop without priority gets the next insertion number as its priority.
  void insertProp(const std::shared_ptr<Prop>& prop);
  // Removes a prop; nothing happens when it is not in this layer.
  void removeProp(const Prop& prop);
  // Removes every prop.
  void clear();
  // True when the prop is in this layer.
  bool contains(const Prop& prop) const;
  // The props in drawing order (ascending priority, equal ones in insertion order).
  std::vector<std::shared_ptr<Prop>> propsInDrawOrder() const;
  // The props in insertion order.
  const std::vector<std::shared_ptr<Prop>>& props() const { return props_; }

  // The topmost visible prop whose bounds hold the world point: the highest priority, and among
  // equal priorities the last inserted (the one drawn on top). Props that draw nothing visible
  // are still picked; invisible ones are not. None when no prop is there.
  std::shared_ptr<Prop> pickProp(Vec2 world) const;
  // Every visible prop under the world point, topmost first.
  std::vector<std::shared_ptr<Prop>> pickProps(Vec2 world) const;

  // The transform from the layer's world to target pixels (layer transform, camera, viewport).
  Affine2 worldToWindowTransform() const;
  // A target pixel point to the layer's world, and back.
  Vec2 windowToWorld(Vec2 window) const;
  Vec2 worldToWindow(Vec2 world) const;

  // Draws every visible prop in drawing order into the renderer, clipped to the viewport.
  void render(Renderer& renderer) const;

  // Called by insertProp to number a prop without priority; also used when a priority is cleared.
  int nextAutoPriority() { return autoPriority_++; }

private:
  friend class Prop;
  using Order = std::vector<std::shared_ptr<Prop>>;
  // What the layer keeps of one prop of its drawing order from frame to frame: what it drew
  // (when its draw repeats: a deck that says so, or a kind that draws itself alike), or that it
  // is hidden. A frame copies that without looking at the prop until the prop, something it
  // follows, the view or the decks change. A sprite's one quad is kept in the slot itself.
  struct Slot {
    const Prop* prop = nullptr;
    GpuVertex vertices[4];
    const Texture* texture = nullptr;
    std::weak_ptr<Texture> textureRef;  // to start a batch of it when it does not join one
    BlendMode blend;
    std::unique_ptr<DrawCapture> many;  // what a prop that draws more than one quad drew
    bool changed = true;                // drawn again in the next frame
    bool changedLast = false;           // it was drawn afresh for a change in the last frame
    bool kept = false;                  // vertices (or many) hold what the prop drew
    bool hidden = false;
  };
  // Appends what a slot keeps to the renderer's batch; false when nothing could be appended (the
  // prop is then drawn afresh).
  bool replay(Slot& slot, Renderer& renderer, TriangleBatch& batch) const;
  // Draws a prop whose deck entry is the rectangle one (Deck::oneRect) and keeps its quad in the
  // slot; false when it draws nothing that way (the prop is then drawn through its deck).
  bool drawOneRect(Slot& slot, const Prop& prop, const Deck::OneRect& one, Renderer& renderer,
                   TriangleBatch* batch) const;
  // Makes the batch one of the texture, blend and clip when it is not; false when it cannot.
  bool joinOrStart(Renderer& renderer, TriangleBatch& batch, const Texture* texture, const std::weak_ptr<Texture>& ref,
                   BlendMode blend, PixelRect clip) const;
  // The prop in the slot changed (a prop whose slot has gone since is ignored); true when the
  // slot was marked.
  bool slotChanged(const Prop& prop, std::uint32_t slot) const {
    if (slot >= slots_.size() || slots_[slot].prop != &prop) return false;
    slots_[slot].changed = true;
    return true;
  }
  // The slots of the drawing order, made again after the order changed.
  void refreshSlots(const Order& order) const;
  // The prop is no longer drawn here.
  static void leave(Prop& prop);
  void clearMembership(Prop& prop) const;
  // Marks the drawing order for sorting again (a priority or the membership changed).
  void orderDirty() {
    order_.reset();
    ++orderVersion_;
  }
  // The props in drawing order, sorted again only after a change. A draw holds its own reference,
  // so props that change the layer while it draws do not disturb the walk.
  std::shared_ptr<const Order> drawOrder() const;

  Viewport viewport_;
  std::shared_ptr<Camera> camera_;
  std::vector<std::shared_ptr<Prop>> props_;
  mutable std::shared_ptr<const Order> order_;
  // The view of the last frame drawn, and a count that changes with it (see render).
  mutable Affine2 view_;
  mutable Color viewColor_;
  mutable bool viewSeen_ = false;
  mutable std::uint64_t viewStamp_ = 0;
  mutable std::vector<Slot> slots_;
  mutable DrawCapture capture_;
  std::uint64_t orderVersion_ = 0;
  mutable std::uint64_t slotsOrderVersion_ = ~std::uint64_t{0};
  mutable std::uint64_t slotsViewStamp_ = 0;
  mutable std::uint64_t slotsEpoch_ = 0;
  mutable PixelRect slotsClip_;
  std::uint64_t insertCounter_ = 0;
  int autoPriority_ = 0;
};

}  // namespace engine
