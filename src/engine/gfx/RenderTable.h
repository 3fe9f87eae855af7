#pragma once
// The ordered list of layers drawn each frame, first to last.
#include <memory>
#include <vector>

#include "engine/gfx/Layer.h"
#include "engine/gfx/Renderer.h"

namespace engine {

// Holds layers weakly: a layer nobody keeps is skipped. A layer listed more than once is drawn
// once per frame, at its first place.
class RenderTable {
public:
  // Replaces the whole list.
  void set(const std::vector<std::shared_ptr<Layer>>& layers);
  // Appends one layer.
  void add(const std::shared_ptr<Layer>& layer);
  // Removes every listing of the layer.
  void remove(const Layer& layer);
  // Empties the list.
  void clear() { layers_.clear(); }
  // The live layers in drawing order, each once.
  std::vector<std::shared_ptr<Layer>> layers() const;
  // Draws every live layer once, in order.
  void render(Renderer& renderer) const;

private:
  std::vector<std::weak_ptr<Layer>> layers_;
};

}  // namespace engine
