#pragma once
// The parts every dialog is made of, built on the dialog layer: atlas sprites, text labels and
// image buttons, with places and sizes given in design units and adjusted to the view class.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Types.h"
#include "engine/gfx/TextBox.h"

namespace cv {
class Button2;
class Framework;
class Layer;
class Sprite;
class TextLabel;
}  // namespace cv
namespace vnk {
class VNK;
}

namespace game {

class AtlasSets;

// How a button looks while held: its own frame, or the normal frame scaled and tinted.
struct DialogPressedLook {
  std::optional<std::string> frame;
  double scale = 0.75;
  std::optional<engine::Color> tint;
};
// A text label's look.
struct DialogText {
  std::string text;
  double size = 28;  // design units
  engine::Color color;
  engine::Vec2 box;  // world units, already adjusted
  engine::TextBox::Align alignH = engine::TextBox::Align::Center;
  engine::TextBox::VAlign alignV = engine::TextBox::VAlign::Center;
  std::string font;
};

class DialogKit {
public:
  using Pressed = DialogPressedLook;
  using Text = DialogText;

  DialogKit(cv::Framework& framework, const vnk::VNK& profile, const AtlasSets& atlases,
            std::shared_ptr<cv::Layer> layer);

  // A design value for this view class (halved on the 480x320, 960x640 and 1136x640 views).
  double a(double designValue) const;
  engine::Vec2 a(engine::Vec2 designPoint) const { return {a(designPoint.x), a(designPoint.y)}; }

  // A sprite of the atlas frame on the dialog layer at an adjusted place.
  std::shared_ptr<cv::Sprite> sprite(const std::string& frame, const std::string& atlasId, engine::Vec2 pos) const;
  // A text label on the dialog layer centred at pos (world units), its scale fixed for the device.
  std::shared_ptr<cv::TextLabel> label(const Text& text, engine::Vec2 pos) const;
  // An image button of the atlas frame centred at pos (world units); its click plays the button
  // sound and runs onClick.
  std::shared_ptr<cv::Button2> button(const std::string& frame, const std::string& atlasId, engine::Vec2 pos,
                                      std::function<void()> onClick, const Pressed& pressed = {}) const;

  cv::Framework& framework() const { return framework_; }
  const vnk::VNK& profile() const { return profile_; }
  const AtlasSets& atlases() const { return atlases_; }
  const std::shared_ptr<cv::Layer>& layer() const { return layer_; }
  const std::string& dialogAtlas() const { return dialogAtlas_; }
  const std::string& gameAtlas() const { return gameAtlas_; }

private:
  cv::Framework& framework_;
  const vnk::VNK& profile_;
  const AtlasSets& atlases_;
  std::shared_ptr<cv::Layer> layer_;
  std::string dialogAtlas_;
  std::string gameAtlas_;
};

}  // namespace game
