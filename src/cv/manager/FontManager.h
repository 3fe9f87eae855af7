#pragma once
// Resolves font names through an alias table, loads each font once and keeps it for the run.
// TrueType fonts are cached per file, size, characters and dpi; bitmap fonts (AngelCode BMFont
// text descriptions, ".fnt") once per file, their page images through the texture cache.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace engine {
class Font;
class WorkNotes;
}  // namespace engine

namespace cv {

class ResourceManager;
class TextureManager;

// A loaded font with what it was loaded for.
struct Font {
  std::string path;       // the resolved path
  double points = 0;      // 0 when none was given
  std::string charcodes;  // the characters prepared at load
  double dpi = 0;         // 0 when none was given
  std::string uid;        // the cache key
  bool bitmap = false;    // a ".fnt" bitmap font
  // The engine font drawn with.
  std::shared_ptr<engine::Font> engineFont;
  // The pixel size the glyphs are drawn at: points times dpi over 72 (72 when no dpi), rounded.
  static int pixelSizeFor(double points, double dpi);
};

class FontManager {
public:
  // The alias table is built here, with the art's suffix ("@2x", ...) in the bitmap-font names.
  // Bitmap fonts' pages are requested from the texture manager (without one, bitmap fonts
  // cannot be loaded).
  FontManager(const ResourceManager& resources, const std::string& assetSuffix, TextureManager* textures = nullptr);

  // The cached font of the name at that size, characters and dpi, loading it on first request.
  // A missing file fails with "File not found error!: " and the name.
  engine::Result<std::shared_ptr<Font>> request(const std::string& fontName, std::optional<double> points = {},
                                                const std::string& charcodes = {}, std::optional<double> dpi = {});
  // Loads a new font (not cached) and prepares the characters when both points and characters
  // are given. A bitmap font's pages lie beside its description (a page path that is absolute or
  // climbs out with ".." is refused); a font that cannot be loaded fails with "Font load failed: ",
  // the file and what is wrong.
  engine::Result<std::shared_ptr<Font>> newFont(const std::string& fontName, std::optional<double> points = {},
                                                const std::string& charcodes = {}, std::optional<double> dpi = {});

  // The path an alias stands for, or the name itself.
  std::string aliasPath(const std::string& fontName) const;
  // The cache key: resolved path, points, characters and dpi joined with "$".
  static std::string keyOf(const std::string& path, std::optional<double> points, const std::string& charcodes,
                           std::optional<double> dpi);

  // The alias table.
  const std::map<std::string, std::string>& fontPaths() const { return fontPaths_; }
  // How many fonts were loaded (TrueType and bitmap together).
  int loadCount() const { return loads_; }
  // Where making the glyphs of a new font is noted; none notes nothing.
  void setWorkNotes(engine::WorkNotes* notes) { notes_ = notes; }

private:
  engine::Result<std::shared_ptr<engine::Font>> loadBitmap(const std::string& path);

  const ResourceManager* resources_;
  TextureManager* textures_;
  std::map<std::string, std::string> fontPaths_;
  std::map<std::string, std::shared_ptr<Font>> cache_;
  std::map<std::string, std::shared_ptr<Font>> bmFontCache_;
  int loads_ = 0;
  engine::WorkNotes* notes_ = nullptr;
};

}  // namespace cv
