/*
 * Shares textures through weak references keyed by resolved path. A request answers the live
 * texture or loads and records a new one, so the callers own the textures, and an entry can
 * outlast its texture until a request or removal for that path drops it.
 */
#include "cv/manager/TextureManager.h"

#include "cv/manager/ResourceManager.h"
#include "engine/gfx/Texture.h"

namespace cv {

engine::Result<std::shared_ptr<engine::Texture>> TextureManager::request(const std::string& path, bool is16bit,
                                                                         bool force32bit) {
  engine::Result<std::string> found = resources_->getFilePath(path);
  if (!found) return engine::fail(found.error());
  const std::string& resolved = *found;
  auto it = cache_.find(resolved);
  if (it != cache_.end()) {
    // Locking tests and takes ownership in one step, so the texture cannot die between the check
    // and the return.
    if (auto live = it->second.lock()) return live;
    cache_.erase(it);
  }
  // A cached texture is answered above whatever depth is asked; a new one is quantised only
  // when asked for and not forced to full depth.
  const auto depth = is16bit && !force32bit ? engine::Texture::Depth::Quantized16 : engine::Texture::Depth::Full;
  auto texture = engine::Texture::load(resources_->absolutePath(resolved).string(), depth);
  if (!texture) return engine::fail("Texture load failed: " + resolved + ": " + texture.error());
  // Reached only after a successful load, so a failed path is tried afresh on the next request.
  cache_[resolved] = *texture;
  return *texture;
}

void TextureManager::remove(const std::string& path) {
  const std::string resolved = resources_->getFilePath(path, path);
  auto it = cache_.find(resolved);
  if (it == cache_.end()) return;
  // All holders share this one object, so the release reaches them too; the next request for the
  // path loads a new texture.
  if (auto live = it->second.lock()) live->release();
  cache_.erase(it);
}

std::size_t TextureManager::liveCount() const {
  std::size_t n = 0;
  // Expired entries stay in the map, so its size alone could count too many.
  for (const auto& [k, w] : cache_)
    if (!w.expired()) ++n;
  return n;
}

std::string TextureManager::pathOf(const engine::Texture* texture) const {
  for (const auto& [k, w] : cache_)
    if (auto live = w.lock(); live.get() == texture) return k;
  return {};
}

}  // namespace cv
