#pragma once
// Resolves font names through an alias table, loads each font once and keeps it for the run.
// TrueType fonts are cached per file, size, characters and dpi; bitmap fonts once per file.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
class Font;
}

namespace cv {

class ResourceManager;

// A loaded font with what it was loaded for.
struct Font {
  std::string path;       // the resolved path
  double points = 0;      // 0 when none was given
  std::string charcodes;  // the characters prepared at load
  double dpi = 0;         // 0 when none was given
  std::string uid;        // the cache key
  bool bitmap = false;    // a ".fnt" bitmap font
  // The engine font drawn with; none for bitmap fonts, which the engine does not draw.
  std::shared_ptr<engine::Font> engineFont;
  // The pixel size the glyphs are drawn at: points times dpi over 72 (72 when no dpi), rounded.
  static int pixelSizeFor(double points, double dpi);
};

// A font file that exists but cannot be loaded; the text names the file and the reason.
class FontLoadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class FontManager {
public:
  // The alias table is built here, with the art's suffix ("@2x", ...) in the bitmap-font names.
  FontManager(const ResourceManager& resources, const std::string& assetSuffix);

  // The cached font of the name at that size, characters and dpi, loading it on first request.
  // A missing file throws FileNotFoundError.
  std::shared_ptr<Font> request(const std::string& fontName, std::optional<double> points = {},
                                const std::string& charcodes = {}, std::optional<double> dpi = {});
  // Loads a new font (not cached) and prepares the characters when both points and characters are given.
  std::shared_ptr<Font> newFont(const std::string& fontName, std::optional<double> points = {},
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

private:
  const ResourceManager* resources_;
  std::map<std::string, std::string> fontPaths_;
  std::map<std::string, std::shared_ptr<Font>> cache_;
  std::map<std::string, std::shared_ptr<Font>> bmFontCache_;
  int loads_ = 0;
};

}  // namespace cv
