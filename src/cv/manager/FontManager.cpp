/*
 * Turns a font name into a loaded font in steps: alias to path, path to an existing file, cache
 * lookup, and newFont on a miss. Only request reads and fills the caches; newFont loads afresh on
 * each call. TrueType files go straight to the engine, while a ".fnt" description is parsed first
 * and its page images are fetched through the texture manager. Failures travel back as results and
 * no font is kept for them, so the next request tries the load again.
 */
#include "cv/manager/FontManager.h"

#include "cv/manager/ResourceManager.h"
#include "cv/util/Logger.h"
#include "engine/core/WorkNotes.h"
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
  // Rounds to the nearest pixel: 10 points at 100 dpi are 13.89, so 14. With a dpi of 0 or below,
  // 72 is used and 10 points stay 10 pixels.
  return static_cast<int>(std::lround(points * (dpi > 0 ? dpi : 72.0) / 72.0));
}

std::string FontManager::aliasPath(const std::string& fontName) const {
  auto it = fontPaths_.find(fontName);
  return it == fontPaths_.end() ? fontName : it->second;
}

std::string FontManager::keyOf(const std::string& path, std::optional<double> points, const std::string& charcodes,
                               std::optional<double> dpi) {
  // An absent number leaves its part empty but keeps its "$", so a path "p" with nothing else
  // gives "p$$$".
  return path + "$" + part(points) + "$" + charcodes + "$" + part(dpi);
}

engine::Result<std::shared_ptr<Font>> FontManager::request(const std::string& fontName, std::optional<double> points,
                                                           const std::string& charcodes, std::optional<double> dpi) {
  engine::Result<std::string> path = resources_->getFilePath(aliasPath(fontName));
  if (!path) return engine::fail(path.error());
  const std::string key = keyOf(*path, points, charcodes, dpi);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  const bool bitmap = isBitmapFont(*path);
  // Looked up by path alone, so a later request with other points or characters gets the first
  // font back, still holding the values it was loaded with. A miss adds a null entry, which fails
  // the test and is filled below once the load succeeds.
  if (bitmap)
    if (const auto& kept = bmFontCache_[*path]) return kept;
  engine::Result<std::shared_ptr<Font>> font = newFont(fontName, points, charcodes, dpi);
  if (!font) return engine::fail(font.error());
  (bitmap ? bmFontCache_[*path] : cache_[key]) = *font;
  return *font;
}

engine::Result<std::shared_ptr<Font>> FontManager::newFont(const std::string& fontName, std::optional<double> points,
                                                           const std::string& charcodes, std::optional<double> dpi) {
  engine::Result<std::string> found = resources_->getFilePath(aliasPath(fontName));
  if (!found) return engine::fail(found.error());
  const std::string& path = *found;
  auto font = std::make_shared<Font>();
  font->path = path;
  font->points = points.value_or(0);
  font->charcodes = charcodes;
  font->dpi = dpi.value_or(0);
  font->uid = keyOf(path, points, charcodes, dpi);
  font->bitmap = isBitmapFont(path);
  // The engine needs the place on disk; loadBitmap takes the resolved name, because the resource
  // manager adds the base folder itself.
  engine::Result<std::shared_ptr<engine::Font>> loaded =
      font->bitmap ? loadBitmap(path) : engine::Font::load(resources_->absolutePath(path).string());
  if (!loaded) {
    // The reasons from loadBitmap are passed on as they are; only the engine's get the prefix and
    // path here.
    if (font->bitmap) return engine::fail(loaded.error());
    return engine::fail("Font load failed: " + path + ": " + loaded.error());
  }
  font->engineFont = *loaded;
  if (points && !charcodes.empty()) {
    const int pixelSize = Font::pixelSizeFor(*points, dpi.value_or(0));
    const engine::WorkNotes::Scope note(notes_, "make the glyphs of",
                                        path + " at " + std::to_string(pixelSize) + " px");
    font->engineFont->preload(charcodes, pixelSize);
  }
  // Reached only after a successful load, so failures and cache hits do not count.
  ++loads_;
  return font;
}

engine::Result<std::shared_ptr<engine::Font>> FontManager::loadBitmap(const std::string& path) {
  const std::string failed = "Font load failed: " + path + ": ";
  if (!textures_) return engine::fail(failed + "bitmap fonts need the texture manager");
  engine::Result<std::string> text = resources_->readFile(path);
  if (!text) return engine::fail(text.error());
  auto description = engine::Font::parseBitmap(*text, path);
  if (!description) return engine::fail("Font load failed: " + description.error());
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::vector<std::shared_ptr<engine::Texture>> pages;
  for (const std::string& file : description->pages) {
    const std::filesystem::path page(file);
    // Compares whole path parts, so "../a.png" is refused while "a..b.png" is not.
    const bool climbs = std::any_of(page.begin(), page.end(), [](const std::filesystem::path& p) { return p == ".."; });
    if (page.has_root_path() || climbs)
      return engine::fail(failed + "page image \"" + file + "\" lies outside the font's folder");
    // A description "fonts/a.fnt" that names "a_0.png" leads to "fonts/a_0.png".
    const std::string wanted = (folder / page).generic_string();
    engine::Result<std::string> resolved = resources_->getFilePath(wanted);
    if (!resolved) return engine::fail(failed + "page image \"" + file + "\" is not found");
    engine::Result<std::shared_ptr<engine::Texture>> texture = textures_->request(*resolved);
    if (!texture) return engine::fail(texture.error());
    pages.push_back(*texture);
  }
  return engine::Font::fromBitmap(*description, std::move(pages), path);
}

}  // namespace cv
