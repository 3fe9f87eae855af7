#pragma once
// Puts atlas frames and texts on one layer at positions of the 1024x768 world (origin at the
// centre, y down), through the game's own atlas sprites.
#include <memory>
#include <string>
#include <vector>

#include "cv/display/Layer.h"
#include "game/atlas/AtlasSets.h"

namespace playfield {

class FieldPainter {
public:
  // A painter drawing frames of the atlas onto the layer.
  FieldPainter(cv::Framework& framework, game::AtlasSets& sets, std::string atlasId, std::shared_ptr<cv::Layer> layer);

  // Where the game layer shows: a game-layer point p lands at scale * p + (x, y) of the view, and
  // its sprites are scaled by it too (the game layer's own scale and shift on wide views).
  void setField(double scale, double x, double y);
  // Shows the frame of the game layer centred at (x, y), scaled, turned clockwise by rot
  // degrees, with an opacity. A frame the atlas lacks is an error naming it.
  void put(const std::string& frame, double x, double y, double scale = 1, double rot = 0, double alpha = 1);
  // The same for the control layer (the HUD), which is neither scaled nor moved.
  void putHud(const std::string& frame, double x, double y, double scale = 1, double rot = 0);
  // Writes the text centred (or ending, with anchor "end") at (x, y).
  void text(const std::string& s, double x, double y, double size, unsigned rgb, const std::string& anchor = "middle");
  // The untrimmed height of a frame in world units.
  double frameHeight(const std::string& frame) const;
  // The untrimmed width of a frame in world units.
  double frameWidth(const std::string& frame) const;

private:
  cv::Framework& framework_;
  game::AtlasSets& sets_;
  std::string atlasId_;
  std::shared_ptr<cv::Layer> layer_;
  double fieldScale_ = 1, fieldX_ = 0, fieldY_ = 0;
  std::vector<std::shared_ptr<cv::DisplayObject>> shown_;
};

}  // namespace playfield
