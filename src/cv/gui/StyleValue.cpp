/*
 * Turns loosely typed theme values into colours, paddings and skins. Short lists are filled up
 * with a default, and entries past the fourth are ignored.
 */
#include "cv/gui/StyleValue.h"

#include "cv/core/Assert.h"
#include "cv/display/NinePatch.h"

namespace cv {

engine::Color StyleValue::color(const Value& v) {
  const auto& l = v.asList();
  auto at = [&](std::size_t i) { return static_cast<float>(i < l.size() ? l[i].asNumber() : 1.0); };
  return {at(0), at(1), at(2), at(3)};
}

StyleValue::Padding StyleValue::padding(const Value& v) {
  const auto& l = v.asList();
  Padding p{};
  for (std::size_t i = 0; i < p.size() && i < l.size(); ++i) p[i] = l[i].asNumber();
  return p;
}

std::shared_ptr<NinePatch> StyleValue::makeSkin(Framework& framework, const Value& skinClass,
                                                const std::string& image) {
  // A value of none counts as the nine-patch, so a theme may leave the class out.
  require(skinClass.isNone() || skinClass.asString() == NinePatch::CLASS_NAME, "unknown skin class");
  return NinePatch::create(framework, image);
}

}  // namespace cv
