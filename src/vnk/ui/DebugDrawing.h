#pragma once
// Drawing aids for laying out a screen by hand: translucent red boxes and bars, and coloured
// position marks, each a vector drawing put on the given layer. Nothing in the game draws them.
#include <memory>
#include <vector>

#include "vnk/VNK.h"

namespace cv {
class Graphics;
class Layer;
}  // namespace cv

namespace vnk {

// A filled red rectangle of opacity 0.1, centred on (x, y).
std::shared_ptr<cv::Graphics> drawRectangle(double x, double y, double rectWidth, double rectHeight,
                                            const std::shared_ptr<cv::Layer>& layer);
// A filled red bar `width` by 2, opacity 0.5, centred on (x, y).
std::shared_ptr<cv::Graphics> drawLine(double x, double y, double width, const std::shared_ptr<cv::Layer>& layer);
// Whether (posX, posY) lies in the rectangle of that size centred on (x, y), edges included; when
// drawRect is true the rectangle is drawn first with drawRectangle.
bool isInRectangle(double posX, double posY, double x, double y, double rectWidth, double rectHeight, bool drawRect,
                   const std::shared_ptr<cv::Layer>& layer);
// A filled square of side iPhoneAdjust(10) in the colour {r, g, b[, a]}, priority 10000, centred
// on (x, y).
std::shared_ptr<cv::Graphics> markPosition(const VNK& vnk, const std::shared_ptr<cv::Layer>& layer, double x, double y,
                                           const std::vector<double>& color);
// A red bar iPhoneAdjust(5) wide and as high as the visible world, opacity 0.5, priority 10000,
// centred on (x, 0).
std::shared_ptr<cv::Graphics> drawVerticalLine(const VNK& vnk, const std::shared_ptr<cv::Layer>& layer, double x);
// A red bar as wide as the visible world and iPhoneAdjust(5) high, opacity 0.5, priority 10000,
// centred on (0, y).
std::shared_ptr<cv::Graphics> drawHorizontalLine(const VNK& vnk, const std::shared_ptr<cv::Layer>& layer, double y);

}  // namespace vnk
