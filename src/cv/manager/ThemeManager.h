#pragma once
// Holds the current theme, the default theme at start. Components take their theme from it
// when they are built and keep it; a later theme change reaches only components built after it.
#include <optional>
#include <string>

#include "cv/event/EventDispatcher.h"
#include "cv/gui/Theme.h"

namespace cv {

class ThemeManager : public EventDispatcher {
public:

  // A manager holding the default theme; dispatches by name through the cache.
  explicit ThemeManager(EventCache* cache = nullptr);

  // Makes the theme current and dispatches "themeChanged" when it differs from the current one.
  // Themes are data: there is no variant taking a script to run.
  void setTheme(const ThemeTable& value);
  // The current theme.
  const ThemeTable& getTheme() const { return theme_; }
  // The current theme's entry for the widget kind, or none.
  std::optional<WidgetTheme> getComponentTheme(const std::string& name) const;

private:
  ThemeTable theme_;
};

}  // namespace cv
