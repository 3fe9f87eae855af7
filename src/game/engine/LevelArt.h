#pragma once
// What a level's play first draws only once the level is under way, readied ahead so that no
// frame of play decodes an image or makes and sends a glyph page: the effect images (the cannon's
// smoke, a gift's impact, the sparkle burst, the flash), decoded on a worker when the engine is
// built, and the fonts of the bonus label (the bar's) and of the level-end dialogs at their
// sizes, their glyphs made then. Everything is held until drop (the game scene's end); send
// hands it all to the GPU (the engine does it a while after it is built, and again when a level
// is built, which costs nothing for what is there already).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cv {
class Framework;
struct Font;
}  // namespace cv
namespace engine {
class Texture;
}
namespace vnk {
class VNK;
}

namespace game {

// The bonus label's font and design size ("+n" beside the launches). The label asks for the font
// before its size, so at the labels' default size.
inline constexpr const char* kBonusLabelFont = "fonts/VALENTIN.TTF";
inline constexpr double kBonusLabelSize = 20;

class LevelArt {
public:
  // Sends one texture to the GPU now.
  using Send = std::function<void(const std::shared_ptr<engine::Texture>&)>;

  // A font the level's play draws, requested as its label requests it (with the labels' default
  // characters) and drawn at a design size, which the game adjusts to the view class.
  struct FontAt {
    std::string name;
    // The design size it is requested at; none: the labels' default size, as it stands.
    std::optional<double> requestedDesignSize;
    double drawnDesignSize = 0;
    std::string more;  // characters it draws beyond the labels' default ones
  };
  // The fonts readied: the bonus label's and the level-end dialogs' title and score.
  static std::vector<FontAt> fonts();
  // The effect images readied, by the paths they are requested at, for the art's suffix.
  static std::vector<std::string> imagePaths(const std::string& suffix);

  LevelArt(cv::Framework& framework, const vnk::VNK& profile) : framework_(framework), profile_(profile) {}

  // Requests the images and starts their decoding on a worker, and makes the fonts' glyphs; what
  // cannot be loaded is left to the code that draws it, which reports it. Harmless when repeated.
  void ready();
  // Hands every held image and every glyph page of the held fonts to send.
  void send(const Send& send) const;
  // Lets everything go.
  void drop();

  const std::vector<std::shared_ptr<engine::Texture>>& images() const { return images_; }

private:
  cv::Framework& framework_;
  const vnk::VNK& profile_;
  std::vector<std::shared_ptr<engine::Texture>> images_;
  std::vector<std::shared_ptr<cv::Font>> fonts_;
};

}  // namespace game
