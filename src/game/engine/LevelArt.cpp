/*
 * Fills two held lists, effect textures and fonts, and later passes their textures to a function
 * the caller gives. The static tables say what to request, ready fills the lists from them, send
 * walks both, and drop empties them. So send has nothing to hand over before ready or after drop,
 * and a ready after drop requests everything again.
 */
#include "game/engine/LevelArt.h"

#include "cv/core/Framework.h"
#include "cv/display/TextLabel.h"
#include "cv/manager/FontManager.h"
#include "cv/manager/TextureManager.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Texture.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/dialog/DialogConstants.h"
#include "vnk/Utilities.h"
#include "vnk/VNK.h"

namespace game {

std::vector<LevelArt::FontAt> LevelArt::fonts() {
  // A dialog's label is given its size first, then its font.
  const auto dialogFont = [](const char* name, double size) { return FontAt{name, size, size, ""}; };
  return {FontAt{kBonusLabelFont, std::nullopt, kBonusLabelSize, "+"},
          dialogFont(dialog::DIALOG_TITLE_FONT, dialog::DIALOG_TITLE_FONT_SIZE),
          dialogFont(dialog::DIALOG_TEXT_FONT, dialog::DIALOG_TEXT_SCORE_FONT_SIZE)};
}

std::vector<std::string> LevelArt::imagePaths(const std::string& suffix) {
  const std::string png = vnk::VNK::PNG_EXTENSION;
  return {pictures::kCannonFireSmoke + suffix + png, pictures::kGiftImpact + suffix + png,
          suffixedPicturePath(pictures::kXmasFlare, suffix), pictures::kBigFlash};
}

void LevelArt::ready() {
  // An empty list is the only sign of work to do: once one of the four images is held, later calls
  // skip the rest, but if none loaded the next call asks for all four again.
  if (images_.empty()) {
    for (const std::string& path : imagePaths(profile_.ASSET_SUFFIX())) {
      engine::Result<std::shared_ptr<engine::Texture>> image = framework_.textureManager.request(path);
      if (!image) continue;
      (*image)->decodeAhead();
      images_.push_back(*image);
    }
  }
  if (fonts_.empty()) {
    for (const FontAt& f : fonts()) {
      const double requested = f.requestedDesignSize ? vnk::iPhoneAdjust(profile_, *f.requestedDesignSize)
                                                     : cv::TextLabel::DEFAULT_TEXT_SIZE;
      auto font = framework_.fontManager.request(f.name, requested, cv::TextLabel::DEFAULT_CHARCODES);
      // send uses engineFont unchecked, so a font without one must not enter the list.
      if (!font || !(*font)->engineFont) continue;
      // The pixel size depends on the dpi of the loaded font, so it can only be worked out after
      // the request.
      const int drawn = cv::Font::pixelSizeFor(vnk::iPhoneAdjust(profile_, f.drawnDesignSize), (*font)->dpi);
      (*font)->engineFont->preload(std::string(cv::TextLabel::DEFAULT_CHARCODES) + f.more, drawn);
      fonts_.push_back(*font);
    }
  }
}

void LevelArt::send(const Send& send) const {
  if (!send) return;
  for (const auto& image : images_) send(image);
  // Every size of each font: the bonus label's is the bar's font, drawn at the bar's sizes too.
  for (const auto& font : fonts_) {
    for (const auto& page : font->engineFont->pages()) send(page);
  }
}

void LevelArt::drop() {
  images_.clear();
  fonts_.clear();
}

}  // namespace game
