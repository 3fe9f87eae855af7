#pragma once
// Holds the current theme, the default theme at start. Components take their theme from it
// when they are built and keep it; a later theme change reaches only components built after it.
#include <optional>
#include <string>

#include "cv/event/EventDispatcher.h"
#include "cv/gui/Theme.h"
#include "engine/core/Result.h"

namespace cv {

class ResourceManager;

class ThemeManager : public EventDispatcher {
public:
  // A manager holding the default theme; dispatches by name through the cache. Theme files are
  // found through the resource manager.
  explicit ThemeManager(EventCache* cache = nullptr, const ResourceManager* resources = nullptr);

  // Makes the theme current and dispatches "themeChanged" when it differs from the current one.
  void setTheme(const ThemeTable& value);
  // The same with the theme read from a file (found through the resource manager; a missing
  // one fails with "File not found error!: " and the name). A theme file is data, never run: a
  // JSON object from widget kind to an object from state name to an object of style values, each a number, a text, a
  // boolean or a list of numbers. A file of another form is an error naming the file and what
  // is wrong, and the current theme stays.
  engine::Result<> setTheme(const std::string& fileName);
  // The current theme.
  const ThemeTable& getTheme() const { return theme_; }
  // The current theme's entry for the widget kind, or none.
  std::optional<WidgetTheme> getComponentTheme(const std::string& name) const;

private:
  const ResourceManager* resources_;
  ThemeTable theme_;
};

}  // namespace cv
