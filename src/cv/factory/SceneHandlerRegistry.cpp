#include "cv/factory/SceneHandlerRegistry.h"

#include <stdexcept>

namespace cv {

void SceneHandlerRegistry::add(const std::string& path, Maker maker) { makers_[path] = std::move(maker); }

bool SceneHandlerRegistry::remove(const std::string& path) { return makers_.erase(path) != 0; }

std::shared_ptr<SceneHandler> SceneHandlerRegistry::make(const std::string& path) const {
  auto it = makers_.find(path);
  if (it == makers_.end() || !it->second) throw std::runtime_error("module '" + path + "' not found");
  auto handler = it->second();
  if (!handler) throw std::runtime_error("module '" + path + "' made no handler");
  return handler;
}

std::vector<std::string> SceneHandlerRegistry::paths() const {
  std::vector<std::string> out;
  for (const auto& [path, maker] : makers_) out.push_back(path);
  return out;
}

}  // namespace cv
