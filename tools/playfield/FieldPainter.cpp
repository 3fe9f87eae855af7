/*
 * Turns frame names and strings into sprites and labels on one layer, holding a shared reference
 * to each in shown_ for the painter's lifetime. The transform from setField affects later put
 * calls; sprites already placed stay where they are. Texts ignore it and take view coordinates
 * directly.
 */
#include "FieldPainter.h"

#include <stdexcept>

#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"

namespace playfield {

FieldPainter::FieldPainter(cv::Framework& framework, game::AtlasSets& sets, std::string atlasId,
                           std::shared_ptr<cv::Layer> layer)
    : framework_(framework), sets_(sets), atlasId_(std::move(atlasId)), layer_(std::move(layer)) {}

void FieldPainter::setField(double scale, double x, double y) {
  fieldScale_ = scale;
  fieldX_ = x;
  fieldY_ = y;
}

// Runs put under the identity transform, then restores the saved one, so field sprites can follow
// without another setField.
void FieldPainter::putHud(const std::string& frame, double x, double y, double scale, double rot) {
  const double s = fieldScale_, fx = fieldX_, fy = fieldY_;
  setField(1, 0, 0);
  put(frame, x, y, scale, rot);
  setField(s, fx, fy);
}

void FieldPainter::put(const std::string& frame, double x, double y, double scale, double rot, double alpha) {
  // Checked before the sprite is created, so a missing frame adds nothing to shown_.
  if (!sets_.texturePacker().getTextureDeckFromTP(frame, atlasId_)) {
    throw std::runtime_error("play field: atlas " + atlasId_ + " has no frame " + frame);
  }
  auto sprite = sets_.newSpriteFromSheet(frame, atlasId_, layer_);
  sprite->setScale(scale * fieldScale_, scale * fieldScale_);
  sprite->setRot(rot);
  // With scale 1.3 and shift (-30, -90), point (100, 100) lands at (100, 40).
  sprite->setLoc(fieldScale_ * x + fieldX_, fieldScale_ * y + fieldY_);
  sprite->setAlpha(alpha);
  shown_.push_back(sprite);
}

void FieldPainter::text(const std::string& s, double x, double y, double size, unsigned rgb,
                        const std::string& anchor) {
  auto label = cv::TextLabel::create(framework_, s);
  label->setFont("fonts/VALENTIN.TTF");
  label->setTextSize(size);
  label->setText(s);
  label->fitSize();
  label->setColor(static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                  static_cast<float>(rgb & 0xff) / 255.0f, 1.0f);
  // The location is the label's centre, so "end" moves it left by half the fitted width: x 200 and
  // width 40 give 180. Any other anchor centres.
  label->setLoc(anchor == "end" ? x - label->getWidth() / 2 : x, y);
  label->setLayer(layer_);
  shown_.push_back(label);
}

// Leaves out the field scale and any scale passed to put; callers multiply those in.
double FieldPainter::frameHeight(const std::string& frame) const {
  const auto ref = sets_.texturePacker().getTextureDeckFromTP(frame, atlasId_);
  if (!ref) throw std::runtime_error("play field: atlas " + atlasId_ + " has no frame " + frame);
  return ref->height;
}

double FieldPainter::frameWidth(const std::string& frame) const {
  const auto ref = sets_.texturePacker().getTextureDeckFromTP(frame, atlasId_);
  if (!ref) throw std::runtime_error("play field: atlas " + atlasId_ + " has no frame " + frame);
  return ref->width;
}

}  // namespace playfield
