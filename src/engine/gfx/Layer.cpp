#include "engine/gfx/Layer.h"

#include <algorithm>

#include "engine/gfx/Deck.h"
#include "engine/gfx/DrawEpoch.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TriangleBatch.h"

namespace engine {

std::shared_ptr<Layer> Layer::create(int pixelWidth, int pixelHeight) {
  auto layer = std::make_shared<Layer>();
  layer->viewport_.pixels = {0, 0, pixelWidth, pixelHeight};
  layer->viewport_.scale = {static_cast<double>(pixelWidth), -static_cast<double>(pixelHeight)};
  return layer;
}

Layer::~Layer() {
  for (auto& prop : props_) leave(*prop);
}

void Layer::leave(Prop& prop) {
  prop.layer_.reset();
  prop.slotLayer_ = nullptr;
  prop.toldLayer_ = false;
}

void Layer::insertProp(const std::shared_ptr<Prop>& prop) {
  if (!prop || prop.get() == this) return;
  auto current = prop->layer_.lock();
  if (current.get() == this) return;
  if (current) current->removeProp(*prop);
  prop->layer_ = std::static_pointer_cast<Layer>(shared_from_this());
  prop->insertSeq_ = ++insertCounter_;
  prop->pixelsLayer_ = nullptr;
  prop->slotLayer_ = nullptr;
  prop->toldLayer_ = false;
  if (!prop->priority_) prop->priority_ = nextAutoPriority();
  props_.push_back(prop);
  orderDirty();
}

void Layer::removeProp(const Prop& prop) {
  auto it = std::find_if(props_.begin(), props_.end(), [&](const auto& p) { return p.get() == &prop; });
  if (it == props_.end()) return;
  auto keep = *it;  // the prop may be owned only by this layer; keep it alive while unlinking
  props_.erase(it);
  orderDirty();
  leave(*keep);
}

void Layer::clear() {
  auto old = std::move(props_);
  props_.clear();
  orderDirty();
  for (auto& prop : old) leave(*prop);
}

bool Layer::contains(const Prop& prop) const {
  return std::any_of(props_.begin(), props_.end(), [&](const auto& p) { return p.get() == &prop; });
}

std::shared_ptr<const Layer::Order> Layer::drawOrder() const {
  if (!order_) {
    auto order = std::make_shared<Order>(props_);
    std::stable_sort(order->begin(), order->end(), [](const auto& a, const auto& b) {
      if (a->getPriority() != b->getPriority()) return a->getPriority() < b->getPriority();
      return a->insertSeq_ < b->insertSeq_;
    });
    order_ = std::move(order);
  }
  return order_;
}

std::vector<std::shared_ptr<Prop>> Layer::propsInDrawOrder() const { return *drawOrder(); }

std::vector<std::shared_ptr<Prop>> Layer::pickProps(Vec2 world) const {
  std::vector<std::shared_ptr<Prop>> hits;
  const auto order = drawOrder();
  for (auto it = order->rbegin(); it != order->rend(); ++it) {
    if ((*it)->isVisible() && (*it)->inside(world)) hits.push_back(*it);
  }
  return hits;
}

std::shared_ptr<Prop> Layer::pickProp(Vec2 world) const {
  std::shared_ptr<Prop> best;
  for (const auto& prop : props_) {
    if (!prop->isVisible() || !prop->inside(world)) continue;
    // props_ is in insertion order, so >= lets a later prop of equal priority win.
    if (!best || prop->getPriority() >= best->getPriority()) best = prop;
  }
  return best;
}

Affine2 Layer::worldToWindowTransform() const {
  // The camera moves the world; the layer's own transform (from its scene) then moves the whole
  // view on screen, so a sliding scene slides whatever its camera shows.
  Affine2 view = camera_ ? camera_->viewTransform() : Affine2::identity();
  return viewport_.worldToPixels() * worldTransform() * view;
}

Vec2 Layer::windowToWorld(Vec2 window) const { return worldToWindowTransform().inverse().apply(window); }

Vec2 Layer::worldToWindow(Vec2 world) const { return worldToWindowTransform().apply(world); }

void Layer::render(Renderer& renderer) const {
  if (!isVisible()) return;
  const Affine2 toWindow = worldToWindowTransform();
  const Color layerColor = worldColor();
  // A new view or layer colour moves every prop on screen; otherwise a prop keeps what it was
  // last handed until it or a parent changes.
  if (!viewSeen_ || !(toWindow == view_) || !(layerColor == viewColor_)) {
    view_ = toWindow;
    viewColor_ = layerColor;
    viewSeen_ = true;
    ++viewStamp_;
  }
  const auto order = drawOrder();
  refreshSlots(*order);
  // A new view, clip or deck change draws every prop again.
  const std::uint64_t epoch = DrawEpoch::now();
  if (slotsViewStamp_ != viewStamp_ || slotsEpoch_ != epoch || !(slotsClip_ == viewport_.pixels)) {
    for (Slot& slot : slots_) slot.changed = true;
    slotsViewStamp_ = viewStamp_;
    slotsEpoch_ = epoch;
    slotsClip_ = viewport_.pixels;
  }
  TriangleBatch* const batch = renderer.openBatch();
  // The slots do not move during the walk: props that change the layer while it draws change
  // the order, which makes the slots again in the next frame.
  for (Slot& slot : slots_) {
    // A prop that changes frame after frame (a particle system while the game plays) would have
    // what it drew taken down every frame and never copied: it is kept once it holds still.
    const bool churning = slot.changed && slot.changedLast;
    slot.changedLast = slot.changed;
    if (!slot.changed) {
      if (slot.hidden) continue;
      if (slot.kept && batch) {
        // A sprite that joins the batch, most of every frame, spares the call.
        if (!slot.many && batch->joins(slot.texture, slot.blend, viewport_.pixels)) {
          batch->appendVertices(slot.vertices);
          continue;
        }
        if (replay(slot, renderer, *batch)) continue;
      }
    }
    const Prop& prop = *slot.prop;
    slot.changed = false;
    prop.toldLayer_ = false;
    slot.kept = false;
    slot.hidden = !prop.isVisible();
    if (slot.hidden) continue;
    prop.refreshWorld();
    if (prop.pixelsLayer_ != this || prop.pixelsViewStamp_ != viewStamp_ ||
        prop.pixelsWorldStamp_ != prop.worldStamp_) {
      prop.pixels_ = toWindow * prop.world();
      // A prop that moves keeps its colour most of the time: its bytes are made again only
      // when it changes.
      const Color color = prop.worldColor_ * layerColor;
      if (prop.pixelsLayer_ != this || !(color == prop.drawColor_)) {
        prop.drawColor_ = color;
        prop.drawBytes_ = bytesOf(premultipliedUnit(color));
      }
      prop.pixelsLayer_ = this;
      prop.pixelsViewStamp_ = viewStamp_;
      prop.pixelsWorldStamp_ = prop.worldStamp_;
    }
    const bool keep = prop.drawKind_ == Prop::DrawKind::OwnAlike ||
                      (prop.drawKind_ == Prop::DrawKind::Deck && prop.deck_ && prop.deck_->repeatsItsDraws());
    if (keep && prop.drawKind_ == Prop::DrawKind::Deck) {
      if (const Deck::OneRect* rect = prop.oneRect()) {
        const Deck::OneRect& one = *rect;
        const std::shared_ptr<Texture>& texture = *one.texture;
        // A sprite that moves frame after frame and joins the batch is written there alone, as
        // DrawContext::quad would write it; its quad is kept once it holds still.
        if (churning && batch && !(texture && texture->isReleased()) &&
            batch->joins(texture, prop.blend_, viewport_.pixels)) {
          TriangleBatch::rectVertices(prop.pixels_, prop.drawBytes_, one.rect, *one.uv, batch->appendQuad());
          continue;
        }
        if (drawOneRect(slot, prop, one, renderer, batch)) continue;
      }
    }
    const bool capture = keep && !churning;
    DrawContext context(renderer, prop.pixels_, prop.drawColor_, prop.blend_, viewport_.pixels, &prop);
    context.setStretch(prop.scl_);
    context.setColorBytes(&prop.drawBytes_);
    if (capture) {
      capture_.clear();
      context.setCapture(&capture_);
    }
    prop.draw(context);
    // A draw that changed a deck or a texture on the way is drawn afresh next frame.
    if (!capture || DrawEpoch::now() != epoch) continue;
    slot.kept = true;
    if (capture_.isOneQuad()) {
      std::copy_n(capture_.quadVertices(), 4, std::begin(slot.vertices));
      const DrawCapture::Run& run = capture_.runs().front();
      // The same texture as before keeps its reference (no count to move).
      if (slot.texture != run.texture || slot.textureRef.expired()) slot.textureRef = run.ref;
      slot.texture = run.texture;
      slot.blend = run.blend;
      slot.many.reset();
    } else {
      if (!slot.many) slot.many = std::make_unique<DrawCapture>();
      std::swap(*slot.many, capture_);
    }
  }
}

bool Layer::drawOneRect(Slot& slot, const Prop& prop, const Deck::OneRect& one, Renderer& renderer,
                        TriangleBatch* batch) const {
  const std::shared_ptr<Texture>& texture = *one.texture;
  if (texture && texture->isReleased()) return false;  // draws nothing, as DrawContext::quad
  // What DrawContext::quad draws and a capture keeps, written where it is kept and, when the
  // quad joins the batch, into the batch at once.
  if (batch && batch->joins(texture, prop.blend_, viewport_.pixels)) {
    TriangleBatch::rectVertices(prop.pixels_, prop.drawBytes_, one.rect, *one.uv, batch->appendQuad(), slot.vertices);
  } else {
    TriangleBatch::rectVertices(prop.pixels_, prop.drawBytes_, one.rect, *one.uv, slot.vertices);
    const Rect& r = one.rect;
    renderer.drawQuad({texture, prop.blend_, viewport_.pixels, &prop, prop.drawColor_, &prop.pixels_, &prop.drawBytes_},
                      {Vec2{r.xMin, r.yMin}, Vec2{r.xMax, r.yMin}, Vec2{r.xMax, r.yMax}, Vec2{r.xMin, r.yMax}}, *one.uv,
                      Color::white());
  }
  slot.kept = true;
  if (slot.texture != texture.get() || slot.textureRef.expired()) slot.textureRef = texture;
  slot.texture = texture.get();
  slot.blend = prop.blend_;
  slot.many.reset();
  return true;
}

bool Layer::joinOrStart(Renderer& renderer, TriangleBatch& batch, const Texture* texture,
                        const std::weak_ptr<Texture>& ref, BlendMode blend, PixelRect clip) const {
  if (batch.joins(texture, blend, clip)) return true;
  const std::shared_ptr<Texture> held = ref.lock();
  if (texture && !held) return false;
  return renderer.startBatch(TriangleDraw{held, blend, clip, nullptr, Color(), nullptr});
}

bool Layer::replay(Slot& slot, Renderer& renderer, TriangleBatch& batch) const {
  if (!slot.many) {
    if (!joinOrStart(renderer, batch, slot.texture, slot.textureRef, slot.blend, viewport_.pixels)) return false;
    batch.appendVertices(slot.vertices);
    return true;
  }
  bool appended = false;
  for (const DrawCapture::Run& run : slot.many->runs()) {
    if (!joinOrStart(renderer, batch, run.texture, run.ref, run.blend, run.clip)) {
      // Nothing can stand for what is left: the rest of this frame goes without it, and the
      // next draws the prop afresh.
      slot.changed = true;
      return appended;
    }
    batch.appendFinished(slot.many->vertices(run), slot.many->indices(run));
    appended = true;
  }
  return true;
}

void Layer::refreshSlots(const Order& order) const {
  if (slotsOrderVersion_ == orderVersion_ && slots_.size() == order.size()) return;
  // A prop that stayed in the layer keeps what it drew, wherever the new order puts it: its
  // slot number still names its old slot. One that left (and may have changed unseen since) or
  // is new is drawn afresh. Old slots may name props that are gone: they are only compared.
  std::vector<Slot> old = std::move(slots_);
  slots_.clear();
  slots_.resize(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Prop* prop = order[i].get();
    if (prop->slotLayer_ == this && prop->slot_ < old.size() && old[prop->slot_].prop == prop)
      slots_[i] = std::move(old[prop->slot_]);
    slots_[i].prop = prop;
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i]->slotLayer_ = this;
    order[i]->slot_ = static_cast<std::uint32_t>(i);
  }
  slotsOrderVersion_ = orderVersion_;
}

}  // namespace engine
