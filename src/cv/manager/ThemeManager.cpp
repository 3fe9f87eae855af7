/*
 * Keeps the current theme and reads theme files into tables of widget kind, state and style. The
 * file form resolves the path, parses the JSON and checks all of it before handing the table to
 * the other form, which compares, stores and announces it; an error at any stage therefore leaves
 * the current theme as it was.
 */
#include "cv/manager/ThemeManager.h"

#include "cv/core/Assert.h"
#include "cv/manager/ResourceManager.h"
#include "engine/platform/Json.h"

namespace cv {

namespace {

// A style value of a theme file: a number, a text, a boolean or a list of numbers.
engine::Result<Value> styleValue(const engine::Json& j) {
  if (j.is_boolean()) return Value(j.get<bool>());
  if (j.is_number()) return Value(j.get<double>());
  if (j.is_string()) return Value(j.get<std::string>());
  if (j.is_array()) {
    Value::List list;
    for (const auto& item : j) {
      // One item of another type rejects the whole list, while an empty list passes.
      if (!item.is_number()) return engine::fail("a list holds something other than numbers");
      list.emplace_back(item.get<double>());
    }
    return Value(std::move(list));
  }
  return engine::fail("is not a number, a text, a boolean or a list of numbers");
}

// Stops at the first bad entry and names its place: a null under kind "button", state "up", style
// "color" gives the source, then "button.up.color: is not a number, a text, a boolean or a list of
// numbers".
engine::Result<ThemeTable> themeOf(const engine::Json& j, const std::string& source) {
  if (!j.is_object()) return engine::fail(source + ": a theme is an object from widget kind to its states");
  ThemeTable theme;
  for (const auto& [kind, states] : j.items()) {
    if (!states.is_object()) return engine::fail(source + ": \"" + kind + "\" is not an object of states");
    for (const auto& [state, styles] : states.items()) {
      const std::string where = source + ": " + kind + "." + state;
      if (!styles.is_object()) return engine::fail(where + " is not an object of styles");
      // Indexing creates the entry at once, so a state without styles is kept as an empty table,
      // whereas a kind without states leaves no entry.
      StyleTable& table = theme[kind][state];
      for (const auto& [name, value] : styles.items()) {
        engine::Result<Value> v = styleValue(value);
        if (!v) return engine::fail(where + "." + name + ": " + v.error());
        table[name] = *v;
      }
    }
  }
  return theme;
}

}  // namespace

ThemeManager::ThemeManager(EventCache* cache, const ResourceManager* resources)
    : EventDispatcher(cache), resources_(resources), theme_(Theme::defaultTheme()) {}

engine::Result<> ThemeManager::setTheme(const std::string& fileName) {
  // The constructor accepts a null resource manager; such a manager can still take themes as
  // tables.
  require(resources_ != nullptr, "a theme file needs the resource manager");
  engine::Result<std::string> path = resources_->getFilePath(fileName);
  if (!path) return engine::fail(path.error());
  engine::Result<engine::Json> json = engine::loadJsonFile(resources_->absolutePath(*path));
  if (!json) return engine::fail(json.error());
  engine::Result<ThemeTable> theme = themeOf(*json, *path);
  if (!theme) return engine::fail(theme.error());
  setTheme(*theme);
  return {};
}

void ThemeManager::setTheme(const ThemeTable& value) {
  if (value == theme_) return;
  // Stored before the dispatch, so a listener that asks for the theme gets the new one.
  theme_ = value;
  dispatchEvent(Event::THEME_CHANGED);
}

std::optional<WidgetTheme> ThemeManager::getComponentTheme(const std::string& name) const {
  auto it = theme_.find(name);
  if (it == theme_.end()) return std::nullopt;
  return it->second;
}

}  // namespace cv
