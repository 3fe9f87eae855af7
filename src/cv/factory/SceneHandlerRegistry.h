#pragma once
// The scene-handler modules by path ("scripts/game-scene", ...): each path names a function that
// makes a fresh handler, so every opening of a scene starts from the handler's initial state.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cv/display/SceneHandler.h"
#include "engine/core/Result.h"

namespace cv {

class SceneHandlerRegistry {
public:
  // Makes a fresh handler of one module.
  using Maker = std::function<std::shared_ptr<SceneHandler>()>;

  // Registers (or replaces) the maker of the path.
  void add(const std::string& path, Maker maker);
  // Registers the handler class T under the path.
  template <class T>
  void add(const std::string& path) {
    add(path, [] { return std::make_shared<T>(); });
  }
  // Forgets the path; false when it was not registered.
  bool remove(const std::string& path);
  // Whether the path is registered.
  bool has(const std::string& path) const { return makers_.count(path) != 0; }
  // A fresh handler of the path; fails naming the path when it is unknown or its maker makes none.
  engine::Result<std::shared_ptr<SceneHandler>> make(const std::string& path) const;
  // The registered paths, sorted.
  std::vector<std::string> paths() const;

private:
  std::map<std::string, Maker> makers_;
};

}  // namespace cv
