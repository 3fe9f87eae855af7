#pragma once
// Textures shared by resolved path, without keeping them alive.
#include <map>
#include <memory>
#include <string>

#include "engine/gfx/Texture.h"

namespace engine {

// Answers the same texture for the same file while someone still holds it; a texture nobody holds,
// or one that was released, is loaded again on the next request.
class TextureCache {
public:
  // The texture of the file (loaded when not held), or why it cannot be loaded.
  Result<std::shared_ptr<Texture>> get(const std::string& path);
  // The held texture of the file, or null, without loading.
  std::shared_ptr<Texture> find(const std::string& path) const;
  // Releases the held texture of the file (it stays valid and draws nothing) and forgets it.
  void release(const std::string& path);
  // Forgets entries whose textures nobody holds any more.
  void purge();
  // The number of entries whose textures are still held.
  std::size_t liveCount() const;
  // The key a path is cached under: the absolute, normalised path.
  static std::string resolve(const std::string& path);

private:
  std::map<std::string, std::weak_ptr<Texture>> entries_;
};

}  // namespace engine
