#include "cv/manager/FontManager.h"

#include "cv/manager/ResourceManager.h"
#include "cv/util/Logger.h"
#include "engine/gfx/Font.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "cv/manager/TextureManager.h"

namespace cv {

namespace {
bool isBitmapFont(const std::string& path) { return path.find(".fnt") != std::string::npos; }
std::string part(std::optional<double> v) { return v ? Logger::toText(*v) : std::string(); }
}  // namespace

FontManager::FontManager(const ResourceManager& resources, const std::string& suffix, TextureManager* textures)
    : resources_(&resources), textures_(textures) {
  fontPaths_["arial-rounded"] = "fonts/arial-rounded.ttf";
  for (const char* name : {"primary", "primary-pressed", "woodcut", "qd1-shop", "qd1-score", "qd1-bone", "qd1-gold",
                           "qd1-owned", "qd1-specs"})
    fontPaths_[name] = std::string("fonts/") + name + suffix + ".fnt";
}

int Font::pixelSizeFor(double points, double dpi) {
  return static_cast<int>(std::lround(points * (dpi > 0 ? dpi : 72.0) / 72.0));
}

std::string FontManager::aliasPath(const std::string& fontName) const {
  auto it = fontPaths_.find(fontName);
  return it == fontPaths_.end() ? fontName : it->second;
}

std::string FontManager::keyOf(const std::string& path, std::optional<double> points, const std::string& charcodes,
                               std::optional<double> dpi) {
  return path + "$" + part(points) + "$" + charcodes + "$" + part(dpi);
}

std::shared_ptr<Font> FontManager::request(const std::string& fontName, std::optional<double> points,
                                           const std::string& charcodes, std::optional<double> dpi) {
  const std::string path = resources_->getFilePath(aliasPath(fontName));
  const std::string key = keyOf(path, points, charcodes, dpi);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  if (isBitmapFont(path)) {
    auto& slot = bmFontCache_[path];
    if (!slot) slot = newFont(fontName, points, charcodes, dpi);
    return slot;
  }
  auto font = newFont(fontName, points, charcodes, dpi);
  cache_[key] = font;
  return font;
}

std::shared_ptr<Font> FontManager::newFont(const std::string& fontName, std::optional<double> points,
                                           const std::string& charcodes, std::optional<double> dpi) {
  const std::string path = resources_->getFilePath(aliasPath(fontName));
  auto font = std::make_shared<Font>();
  font->path = path;
  font->points = points.value_or(0);
  font->charcodes = charcodes;
  font->dpi = dpi.value_or(0);
  font->uid = keyOf(path, points, charcodes, dpi);
  font->bitmap = isBitmapFont(path);
  if (font->bitmap) {
    font->engineFont = loadBitmap(path);
    if (points && !charcodes.empty())
      font->engineFont->preload(charcodes, Font::pixelSizeFor(*points, dpi.value_or(0)));
  } else {
    auto loaded = engine::Font::load(resources_->absolutePath(path).string());
    if (!loaded) throw FontLoadError("Font load failed: " + path + ": " + loaded.error());
    font->engineFont = *loaded;
    if (points && !charcodes.empty())
      font->engineFont->preload(charcodes, Font::pixelSizeFor(*points, dpi.value_or(0)));
  }
  ++loads_;
  return font;
}

std::shared_ptr<engine::Font> FontManager::loadBitmap(const std::string& path) {
  const std::string failed = "Font load failed: " + path + ": ";
  if (!textures_) throw FontLoadError(failed + "bitmap fonts need the texture manager");
  auto description = engine::Font::parseBitmap(resources_->readFile(path), path);
  if (!description) throw FontLoadError("Font load failed: " + description.error());
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::vector<std::shared_ptr<engine::Texture>> pages;
  for (const std::string& file : description->pages) {
    const std::filesystem::path page(file);
    const bool climbs = std::any_of(page.begin(), page.end(), [](const std::filesystem::path& p) { return p == ".."; });
    if (page.has_root_path() || climbs) throw FontLoadError(failed + "page image \"" + file + "\" lies outside the font's folder");
    const std::string wanted = (folder / page).generic_string();
    std::string resolved;
    try {
      resolved = resources_->getFilePath(wanted);
    } catch (const FileNotFoundError&) {
      throw FontLoadError(failed + "page image \"" + file + "\" is not found");
    }
    pages.push_back(textures_->request(resolved));
  }
  return engine::Font::fromBitmap(*description, std::move(pages), path);
}

}  // namespace cv
