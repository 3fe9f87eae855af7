/*
 * Holds the built-in looks of four widget kinds and maps the default font's name to its file. The
 * table is built once and handed out by const reference, so callers share one copy. States other
 * than normal list only some styles: a disabled Button names a skin and a text colour, while its
 * font, size and padding stand under normal alone.
 */
#include "cv/gui/Theme.h"

namespace cv {

namespace {
// Components are fractions, not bytes: 0.5 in the first three gives a middle grey.
Value rgba(double r, double g, double b, double a) { return Value::list({r, g, b, a}); }
Value padding(double left, double top, double right, double bottom) { return Value::list({left, top, right, bottom}); }
}  // namespace

const ThemeTable& Theme::defaultTheme() {
  // Built at the first call, so it is ready even for code that runs during static initialisation.
  static const ThemeTable theme = [] {
    ThemeTable t;
    t["Button"] = {
        {"normal",
         {{"skin", "skins/button-normal.png"},
          {"skinClass", NINE_PATCH_CLASS},
          {"skinColor", rgba(1, 1, 1, 1)},
          {"font", DEFAULT_FONT},
          {"textSize", 24},
          {"textColor", rgba(0, 0, 0, 1)},
          {"textPadding", padding(10, 5, 10, 8)}}},
        {"selected", {{"skin", "skins/button-selected.png"}}},
        {"over", {{"skin", "skins/button-over.png"}}},
        {"disabled", {{"skin", "skins/button-disabled.png"}, {"textColor", rgba(0.5, 0.5, 0.5, 1)}}},
    };
    // The disabled state names no images, only grey colours for both parts.
    t["Joystick"] = {
        {"normal",
         {{"baseSkin", "skins/joystick_base.png"},
          {"knobSkin", "skins/joystick_knob.png"},
          {"baseColor", rgba(1, 1, 1, 1)},
          {"knobColor", rgba(1, 1, 1, 1)}}},
        {"disabled", {{"baseColor", rgba(0.5, 0.5, 0.5, 1)}, {"knobColor", rgba(0.5, 0.5, 0.5, 1)}}},
    };
    t["Panel"] = {
        {"normal",
         {{"backgroundSkin", "skins/panel.png"},
          {"backgroundSkinClass", NINE_PATCH_CLASS},
          {"backgroundColor", rgba(1, 1, 1, 1)}}},
        {"disabled", {{"backgroundColor", rgba(0.5, 0.5, 0.5, 1)}}},
    };
    // Uses the same image as Panel, so replacing that file changes both widgets.
    t["MessageBox"] = {
        {"normal",
         {{"backgroundSkin", "skins/panel.png"},
          {"backgroundSkinClass", NINE_PATCH_CLASS},
          {"backgroundColor", rgba(1, 1, 1, 1)},
          {"font", DEFAULT_FONT},
          {"textPadding", padding(20, 20, 15, 15)},
          {"textSize", 20},
          {"textColor", rgba(0, 0, 0, 1)}}},
        {"disabled", {{"backgroundColor", rgba(0.5, 0.5, 0.5, 1)}, {"textColor", rgba(0.2, 0.2, 0.2, 1)}}},
    };
    return t;
  }();
  return theme;
}

std::string Theme::fontPath(const std::string& fontName) {
  // The match is exact, so a theme can also give a path in place of a name.
  if (fontName == DEFAULT_FONT) return "fonts/VL-PGothic.ttf";
  return fontName;
}

}  // namespace cv
