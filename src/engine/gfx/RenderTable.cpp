/*
 * Keeps weak references to layers in order; render() draws those that layers() can still lock.
 */
#include "engine/gfx/RenderTable.h"

#include <algorithm>

namespace engine {

void RenderTable::set(const std::vector<std::shared_ptr<Layer>>& layers) {
  layers_.assign(layers.begin(), layers.end());
}

void RenderTable::add(const std::shared_ptr<Layer>& layer) {
  if (layer) layers_.push_back(layer);
}

void RenderTable::remove(const Layer& layer) {
  std::erase_if(layers_, [&](const auto& w) {
    auto l = w.lock();
    // Listings whose layer is gone are swept out as well.
    return !l || l.get() == &layer;
  });
}

std::vector<std::shared_ptr<Layer>> RenderTable::layers() const {
  std::vector<std::shared_ptr<Layer>> out;
  for (const auto& w : layers_) {
    auto l = w.lock();
    if (l && std::find(out.begin(), out.end(), l) == out.end()) out.push_back(l);
  }
  return out;
}

void RenderTable::render(Renderer& renderer) const {
  // The returned list owns its layers, so they live until the loop ends even if drawing changes
  // the table.
  for (const auto& layer : layers()) layer->render(renderer);
}

}  // namespace engine
