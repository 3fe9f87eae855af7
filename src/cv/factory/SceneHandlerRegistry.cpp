/*
 * Keeps the makers in a map ordered by path and runs the stored one on each make, so no handler is
 * cached here.
 */
#include "cv/factory/SceneHandlerRegistry.h"

namespace cv {

void SceneHandlerRegistry::add(const std::string& path, Maker maker) { makers_[path] = std::move(maker); }

bool SceneHandlerRegistry::remove(const std::string& path) { return makers_.erase(path) != 0; }

engine::Result<std::shared_ptr<SceneHandler>> SceneHandlerRegistry::make(const std::string& path) const {
  auto it = makers_.find(path);
  // An empty maker counts as not found, since calling an empty std::function would throw, although
  // has() still reports its path.
  if (it == makers_.end() || !it->second) return engine::fail("module '" + path + "' not found");
  std::shared_ptr<SceneHandler> handler = it->second();
  if (!handler) return engine::fail("module '" + path + "' made no handler");
  return handler;
}

std::vector<std::string> SceneHandlerRegistry::paths() const {
  std::vector<std::string> out;
  for (const auto& [path, maker] : makers_) out.push_back(path);
  return out;
}

}  // namespace cv
