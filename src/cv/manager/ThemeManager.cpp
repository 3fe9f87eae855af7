#include "cv/manager/ThemeManager.h"

namespace cv {

ThemeManager::ThemeManager(EventCache* cache) : EventDispatcher(cache), theme_(Theme::defaultTheme()) {}

void ThemeManager::setTheme(const ThemeTable& value) {
  if (value == theme_) return;
  theme_ = value;
  dispatchEvent(Event::THEME_CHANGED);
}

std::optional<WidgetTheme> ThemeManager::getComponentTheme(const std::string& name) const {
  auto it = theme_.find(name);
  if (it == theme_.end()) return std::nullopt;
  return it->second;
}

}  // namespace cv
