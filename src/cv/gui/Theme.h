#pragma once
// Themes are plain data: a table from widget kind ("Button", "Panel", ...) to a widget theme, a
// table from state name ("normal", "disabled", ...) to style values. Nothing in a theme runs.
#include <map>
#include <string>

#include "cv/lang/Value.h"

namespace cv {

// Style name to value (colours and paddings are plain lists of numbers).
using StyleTable = std::map<std::string, Value>;
// State name to the styles of that state.
using WidgetTheme = std::map<std::string, StyleTable>;
// Widget kind to its theme.
using ThemeTable = std::map<std::string, WidgetTheme>;

class Theme {
public:
  // The name the default theme gives its stretchable skin class (NinePatch::CLASS_NAME).
  static constexpr const char* NINE_PATCH_CLASS = "NinePatch";
  // The font name the default theme uses.
  static constexpr const char* DEFAULT_FONT = "VL-PGothic";

  // The default theme the stock widgets read.
  static const ThemeTable& defaultTheme();
  // The resource path of a font name a theme uses ("VL-PGothic" is shipped as
  // "fonts/VL-PGothic.ttf"); other names are answered as they are.
  static std::string fontPath(const std::string& fontName);
};

}  // namespace cv
