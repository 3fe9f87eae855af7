#pragma once
// Loads each image once per resolved path and hands out the same texture while anything still
// uses it; the cache never keeps a texture alive by itself.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace engine {
class Texture;
}

namespace cv {

class ResourceManager;

class TextureManager {
public:
  explicit TextureManager(const ResourceManager& resources) : resources_(&resources) {}

  // The texture of the resolved path, loaded when no live one is cached: quantised to 16 bits
  // per pixel when is16bit is set and force32bit is not, else at full depth; a cached texture is
  // answered whatever the flags ask. A missing file fails with "File not found error!: " and
  // the name; an unreadable one with "Texture load failed: ", the path and the reason.
  engine::Result<std::shared_ptr<engine::Texture>> request(const std::string& path, bool is16bit = false,
                                                           bool force32bit = false);
  // Frees the image memory of the cached texture of the path, when there is one, and drops the entry.
  void remove(const std::string& path);
  // The number of cached textures still alive.
  std::size_t liveCount() const;
  // The resolved path a texture was cached under ("" when none).
  std::string pathOf(const engine::Texture* texture) const;

private:
  const ResourceManager* resources_;
  std::map<std::string, std::weak_ptr<engine::Texture>> cache_;
};

}  // namespace cv
