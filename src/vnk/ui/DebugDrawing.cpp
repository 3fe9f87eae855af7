/*
 * Builds layout aids out of filled boxes: the drawing functions settle size, colour and priority,
 * and box creates the graphics object and puts it on the layer. Coordinates name the centre of a
 * shape, not a corner. The point test can show its area through the same path.
 */
#include "vnk/ui/DebugDrawing.h"

#include <optional>

#include "cv/display/Graphics.h"
#include "cv/display/Layer.h"
#include "vnk/Utilities.h"

namespace vnk {

namespace {

// Used by the marks and the full-view bars; drawRectangle and drawLine pass no priority, so box
// leaves theirs unset.
constexpr int kMarkPriority = 10000;

// A filled box of the given size and colour centred on (x, y), put on the layer. Without a
// layer nothing is drawn and none is answered.
std::shared_ptr<cv::Graphics> box(const std::shared_ptr<cv::Layer>& layer, double x, double y, double width,
                                  double height, double r, double g, double b, double a,
                                  std::optional<int> priority = {}) {
  // Checked first because the layer also supplies the framework the drawing is created with.
  if (!layer) return nullptr;
  auto drawing = cv::Graphics::create(layer->framework());
  drawing->setSize(width, height);
  drawing->setPenColor(r, g, b, a).fillRect();
  drawing->setPos(x, y);
  if (priority) drawing->setPriority(*priority);
  drawing->setLayer(layer);
  return drawing;
}

}  // namespace

std::shared_ptr<cv::Graphics> drawRectangle(double x, double y, double rectWidth, double rectHeight,
                                            const std::shared_ptr<cv::Layer>& layer) {
  return box(layer, x, y, rectWidth, rectHeight, 1, 0, 0, 0.1);
}

std::shared_ptr<cv::Graphics> drawLine(double x, double y, double width, const std::shared_ptr<cv::Layer>& layer) {
  return box(layer, x, y, width, 2, 1, 0, 0, 0.5);
}

bool isInRectangle(double posX, double posY, double x, double y, double rectWidth, double rectHeight, bool drawRect,
                   const std::shared_ptr<cv::Layer>& layer) {
  // Drawing has no influence on the answer, so the test also works without a layer.
  if (drawRect) drawRectangle(x, y, rectWidth, rectHeight, layer);
  // Half the size lies on each side of the centre: x = 100 with width 40 accepts posX from 80 to
  // 120.
  return posX >= x - rectWidth / 2 && posX <= x + rectWidth / 2 && posY >= y - rectHeight / 2 &&
         posY <= y + rectHeight / 2;
}

std::shared_ptr<cv::Graphics> markPosition(const VNK& vnk, const std::shared_ptr<cv::Layer>& layer, double x, double y,
                                           const std::vector<double>& color) {
  // Missing components count as 1, so {1, 0, 0} is opaque red and an empty list gives opaque
  // white.
  auto part = [&](std::size_t i, double fallback) { return i < color.size() ? color[i] : fallback; };
  const double side = iPhoneAdjust(vnk, 10);
  return box(layer, x, y, side, side, part(0, 1), part(1, 1), part(2, 1), part(3, 1), kMarkPriority);
}

std::shared_ptr<cv::Graphics> drawVerticalLine(const VNK& vnk, const std::shared_ptr<cv::Layer>& layer, double x) {
  return box(layer, x, 0, iPhoneAdjust(vnk, 5), vnk.getValueForViewportScaleY(), 1, 0, 0, 0.5, kMarkPriority);
}

std::shared_ptr<cv::Graphics> drawHorizontalLine(const VNK& vnk, const std::shared_ptr<cv::Layer>& layer, double y) {
  return box(layer, 0, y, vnk.getValueForViewportScaleX(), iPhoneAdjust(vnk, 5), 1, 0, 0, 0.5, kMarkPriority);
}

}  // namespace vnk
