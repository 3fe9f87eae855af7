/*
 * Reaches the widget services through a checked downcast and reads the clock in whole seconds.
 */
#include "cv/manager/WidgetFramework.h"

#include <cmath>

#include "cv/core/Assert.h"
#include "engine/core/Clock.h"

namespace cv {

WidgetFramework& WidgetFramework::of(Framework& framework) {
  auto* widgets = dynamic_cast<WidgetFramework*>(&framework);
  require(widgets != nullptr, "framework has no widget services!");
  return *widgets;
}

long WidgetFramework::clockSecond() const {
  // Rounds down: a clock at 12.9 gives 12.
  return clock ? static_cast<long>(std::floor(clock->now())) : 0L;
}

}  // namespace cv
