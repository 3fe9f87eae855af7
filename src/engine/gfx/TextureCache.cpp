/*
 * Maps resolved paths to weak references, so different spellings of one file can meet in a single
 * entry. A dead entry stays in the map until a successful load overwrites it or a release or purge
 * erases it.
 */
#include "engine/gfx/TextureCache.h"

#include <filesystem>

namespace engine {

std::string TextureCache::resolve(const std::string& path) {
  std::error_code ec;
  auto abs = std::filesystem::absolute(path, ec);
  // Neither failure is reported: a path that cannot be made absolute serves as its own key.
  if (ec) return path;
  auto canon = std::filesystem::weakly_canonical(abs, ec);
  return (ec ? abs.lexically_normal() : canon).string();
}

Result<std::shared_ptr<Texture>> TextureCache::get(const std::string& path) {
  std::string key = resolve(path);
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    // A texture released by its holder draws nothing; the next request loads the file afresh.
    if (auto t = it->second.lock(); t && !t->isReleased()) return t;
  }
  auto t = Texture::load(key);
  // A failed load leaves the map as it was, so the next request tries again.
  if (t) entries_[key] = *t;
  return t;
}

std::shared_ptr<Texture> TextureCache::find(const std::string& path) const {
  auto it = entries_.find(resolve(path));
  return it == entries_.end() ? nullptr : it->second.lock();
}

void TextureCache::release(const std::string& path) {
  auto it = entries_.find(resolve(path));
  if (it == entries_.end()) return;
  if (auto t = it->second.lock()) t->release();
  entries_.erase(it);
}

void TextureCache::purge() {
  std::erase_if(entries_, [](const auto& e) { return e.second.expired(); });
}

std::size_t TextureCache::liveCount() const {
  std::size_t n = 0;
  for (const auto& e : entries_) n += e.second.expired() ? 0 : 1;
  return n;
}

}  // namespace engine
