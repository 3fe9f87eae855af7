#pragma once
// The body text of every dialog and of the level grid: font, size (design units) and colour.
#include "engine/core/Types.h"

namespace game::dialog {

inline constexpr const char* DIALOG_TEXT_FONT = "fonts/VALENTIN.TTF";
inline constexpr engine::Color DIALOG_TEXT_COLOR{0.23f, 0.23f, 0.23f, 1.0f};
inline constexpr double DIALOG_TEXT_FONT_SIZE = 28;

}  // namespace game::dialog
