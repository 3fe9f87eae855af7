#pragma once
// What the framework knows of the device it draws for: the view size, the scales between view
// pixels, world units and the screen, and the suffix of the art. Start-up fills it from the
// device profile; a value of its own keeps the framework free of the layers above it. The
// defaults are those of a profile that has not chosen a view class yet.
#include <string>

namespace cv {

struct ViewMetrics {
  // The view (the design resolution the game is laid out in), in view pixels.
  int viewWidth = 0;
  int viewHeight = 0;
  // View pixels per screen pixel.
  double scaleX = 1;
  double scaleY = 1;
  // World units per view pixel (the global asset scale).
  double globalScaleX = 1;
  double globalScaleY = 1;
  // Factor on sizes in hit-box tests and the scroller.
  double gfxScaleX = 1;
  double gfxScaleY = 1;
  // Whether the view is drawn at half resolution (small portrait phones); layers then fix their
  // scale themselves.
  bool downscale = false;
  // The suffix of art and bitmap-font names: "@1x", "@2x" or "@4x".
  std::string assetSuffix;
  // The factor from design values to this view's units (2 on the larger classes, else 1).
  double designScale = 1;
  // The scroll bar's thickness factor for this view class.
  double scrollBarScale = 1;

  // The world size a layer's viewport shows: the view size times the global scale.
  double viewportWidth() const { return viewWidth * globalScaleX; }
  double viewportHeight() const { return viewHeight * globalScaleY; }
  // A design value in this view's units.
  double adjust(double designValue) const { return designValue * designScale; }
};

}  // namespace cv
