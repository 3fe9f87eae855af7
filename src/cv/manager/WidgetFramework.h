#pragma once
// The framework context with the widget services: the layout, theme and focus managers, the
// clock of the button's click rule and the hook that plays the game's button sound. Widgets
// reach it through their framework, so a widget must be built on one of these.
#include <functional>
#include <utility>

#include "cv/core/Framework.h"
#include "cv/manager/FocusManager.h"
#include "cv/manager/LayoutManager.h"
#include "cv/manager/ThemeManager.h"

namespace engine {
class Clock;
}

namespace cv {

class WidgetFramework : public Framework {
public:
  // The same arguments as the framework's own constructor.
  template <class... A>
  explicit WidgetFramework(A&&... args) : Framework(std::forward<A>(args)...) {}

  // The widget context of a framework; a framework built without widgets is the assertion
  // "framework has no widget services!".
  static WidgetFramework& of(Framework& framework);

  LayoutManager layoutManager{executors};
  ThemeManager themeManager{&eventCache};
  FocusManager focusManager{&eventCache};

  // The clock whose whole seconds the button's click rule inside a scroller compares; none
  // reads as second 0.
  const engine::Clock* clock = nullptr;
  // Plays the game's button sound; the game sets it (the framework knows no game sound).
  std::function<void()> buttonSound;

  // The current clock second (whole seconds).
  long clockSecond() const;
};

}  // namespace cv
