#pragma once
// The dialog layout: fonts, colours and the places of every part, written in design units for
// the 1024x768 view (y grows downwards, so a negative y lies above the centre). Places and sizes
// go through iPhoneAdjust; fonts, colours and scale factors are plain.
#include "engine/core/Types.h"
#include "game/dialogkit/DialogText.h"

namespace game::dialog {

inline constexpr const char* DIALOG_TITLE_FONT = "fonts/VALENTIN.TTF";
inline constexpr engine::Color DIALOG_TITLE_COLOR{0.4f, 0.5f, 0.84f, 1.0f};
inline constexpr const char* MUSIC_OPTION_TEXT = "Music";
inline constexpr const char* SOUND_OPTION_TEXT = "Sounds";
inline constexpr double BTN_PRESS_SCALE_X = 0.75;
inline constexpr double BTN_PRESS_SCALE_Y = 0.75;

inline constexpr double DIALOG_TITLE_FONT_SIZE = 30;
inline constexpr engine::Vec2 DIALOG_TITLE_POS{0, -155};
inline constexpr engine::Vec2 DIALOG_LARGE_TITLE_POS{0, -280};
inline constexpr double DIALOG_TEXT_SIZE_H = 180;
inline constexpr engine::Vec2 DIALOG_TEXT_POS{0, 0};  // plain
inline constexpr engine::Vec2 DIALOG_CLOSE_BTN_POS{240, -147};
inline constexpr engine::Vec2 DIALOG_LARGE_CLOSE_BTN_POS{305, -266};
inline constexpr double DIALOG_BTN_LEFT_POS_X = -100;
inline constexpr double DIALOG_BTN_RIGHT_POS_X = 100;
inline constexpr double DIALOG_BTN_POS_Y = 130;
inline constexpr double DIALOG_CHECKBOX_TEXT_SIZE_W = 200;
inline constexpr engine::Vec2 DIALOG_MUSIC_TEXT_POS{-80, 10};
inline constexpr engine::Vec2 DIALOG_SOUND_TEXT_POS{-80, -60};
inline constexpr engine::Vec2 DIALOG_MUSIC_SLIDER_POS{70, 10};
inline constexpr engine::Vec2 DIALOG_SOUND_SLIDER_POS{70, -60};
inline constexpr engine::Vec2 DIALOG_SLIDER_SLIDE_AREA{600, 50};
inline constexpr double DIALOG_SLIDER_SLIDE_WIDTH = 130;
inline constexpr engine::Vec2 DIALOG_BTN_RESET_TUT_POS{0, 120};
inline constexpr engine::Vec2 DIALOG_TITLE_LEVEL_UP_POS{0, -240};
inline constexpr engine::Vec2 DIALOG_TEXT_STAR_POS[3] = {{-130, -140}, {0, -140}, {130, -140}};
inline constexpr double DIALOG_TEXT_SCORE_FONT_SIZE = 60;
inline constexpr engine::Vec2 DIALOG_TEXT_SCORE_SIZE{400, 70};
inline constexpr engine::Vec2 DIALOG_TEXT_SCORE_POS{0, -30};
inline constexpr engine::Vec2 DIALOG_BTN_RETRY_POS{-160, 150};
inline constexpr engine::Vec2 DIALOG_BTN_RETRY_POS_2{-120, 150};
inline constexpr engine::Vec2 DIALOG_BTN_MENU_POS{120, 150};
inline constexpr engine::Vec2 DIALOG_BTN_NEXT_LEVEL_POS{100, 150};
inline constexpr engine::Vec2 DIALOG_BTN_FB_POS{-240, 10};
inline constexpr engine::Vec2 DIALOG_BTN_TWITTER_POS{240, 10};

// Where a part waits outside the screen until it is shown.
inline constexpr engine::Vec2 OFF_SCREEN_POS{2000, 2000};

}  // namespace game::dialog
