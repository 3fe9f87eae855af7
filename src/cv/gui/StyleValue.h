#pragma once
// Reading the stock widgets' style values (colours and paddings are plain lists of numbers) and
// making their stretchable skins from the skin class a theme names.
#include <array>
#include <memory>
#include <string>

#include "cv/lang/Value.h"
#include "engine/core/Types.h"

namespace cv {

class Framework;
class NinePatch;

class StyleValue {
public:
  // Left, top, right, bottom.
  using Padding = std::array<double, 4>;

  // Four components in [0, 1]; missing ones read as 1.
  static engine::Color color(const Value& v);
  // Four paddings; missing ones read as 0.
  static Padding padding(const Value& v);
  // A skin of the named class over the image; the only skin class is the nine-patch, and any
  // other name is an assertion failure (a theme names classes, it never makes code run).
  static std::shared_ptr<NinePatch> makeSkin(Framework& framework, const Value& skinClass, const std::string& image);
};

}  // namespace cv
